// Structural inspection of a glTF 2.0 binary file: header, chunk layout and JSON document, read by
// streaming (the binary chunk is skipped, never loaded), ending in one record of findings.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "commands/custom_figures/vrm_facts.hpp"
#include "support/file_descriptor.hpp"
#include "support/json.hpp"
#include "support/result.hpp"

namespace lumora::custom_figures {

inline constexpr uint64_t kMaxCustomModelBytes = 209715200;   // 200 MiB: larger files are refused
inline constexpr uint64_t kConfirmModelBytes = 157286400;     // 150 MiB: larger files need confirmation
inline constexpr uint64_t kRecommendedModelBytes = 83886080;  // 80 MiB: larger files are discouraged
inline constexpr uint64_t kMaxGlbJsonChunkBytes = 33554432;   // 32 MiB: largest JSON chunk read

// A model must have something to show; a VRM animation (.vrma) carries only a rig and its clips.
inline constexpr std::string_view kNoMeshesFinding = "GLB contains no meshes";

// In order of severity; written as the lower-case word.
enum class Classification { Ready, Warning, Unsupported, Invalid };

struct GlbCounts {
  uint64_t scenes = 0;
  uint64_t nodes = 0;
  uint64_t meshes = 0;
  uint64_t primitives = 0;
  uint64_t accessors = 0;
  uint64_t materials = 0;
  uint64_t images = 0;
  uint64_t textures = 0;
  uint64_t animations = 0;
  uint64_t triangles = 0;
};

struct CustomGlbInspection {
  Classification classification = Classification::Invalid;
  uint64_t bytes = 0;
  std::optional<std::string> asset_version;
  std::optional<std::string> generator;
  std::optional<GlbCounts> counts;  // absent when the JSON document was never reached
  // The animations' names in file order, an unnamed one named as three.js names it: `animation_<index>`.
  std::vector<std::string> clips;
  std::optional<VrmFacts> vrm;  // absent for a plain glTF model and for VRM data that cannot be used
  std::optional<VrmAnimationFacts> vrm_animation;  // for a VRM animation (.vrma); not in the record
  std::vector<std::string> required_extensions;
  std::vector<std::string> used_extensions;
  std::vector<std::string> unsupported_required_extensions;
  std::vector<std::string> external_resources;
  std::vector<std::string> warnings;
  std::vector<std::string> errors;

  // The record as the interface layer and `prepared.json` carry it, keys in their fixed order.
  [[nodiscard]] Json to_json() const;
};

// Whether a model so classified may become a figure: ready, or ready with warnings.
[[nodiscard]] inline bool is_importable(const CustomGlbInspection& inspection) {
  return inspection.classification == Classification::Ready ||
         inspection.classification == Classification::Warning;
}

// Fails only when the path cannot be opened, is not a regular file, or a read inside the JSON chunk or a
// seek fails; every problem of the content is a finding in the record.
[[nodiscard]] Result<CustomGlbInspection> inspect_glb(const std::filesystem::path& path);
// The same for a file already open for reading, from its current position (its start).
[[nodiscard]] Result<CustomGlbInspection> inspect_glb(const FileDescriptor& file);

}  // namespace lumora::custom_figures
