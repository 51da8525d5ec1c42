// What the crash writer writes at each generation, known to the test as well: every version of every file
// is whole only if it equals the generation it names, so a reader can tell exactly which version it found
// and that nothing of it is missing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "support/json.hpp"

namespace lumora::crash_safety {

// The writing operations, by the names the writer and the report use.
inline constexpr std::array<std::string_view, 8> kOperations = {
    "settings",       "window-position", "figure-metadata", "thumbnail",
    "package-export", "figure-import",   "download",        "motion"};

inline constexpr const char* kPetId = "crash-cloud";
inline constexpr const char* kModelPath = "/static/pets/crash-cloud/model.glb";

// `size` bytes that differ from seed to seed (xorshift).
inline std::string varied_bytes(uint64_t seed, size_t size) {
  std::string bytes(size, '\0');
  uint64_t state = seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull;
  for (char& byte : bytes) {
    state ^= state << 13, state ^= state >> 7, state ^= state << 17;
    byte = static_cast<char>(state >> 56);
  }
  return bytes;
}

inline std::string varied_hex(uint64_t seed, size_t size) {
  static constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  for (const char byte : varied_bytes(seed, size / 2)) {
    text += kDigits[static_cast<uint8_t>(byte) >> 4];
    text += kDigits[static_cast<uint8_t>(byte) & 15];
  }
  return text;
}

// The settings record: opaque to the core, a few KiB here.
inline Json settings_of(uint64_t generation) {
  return {{"generation", generation}, {"language", "en"}, {"notes", varied_hex(generation, 4096)}};
}

inline Json window_position_of(uint64_t generation) {
  const auto x = static_cast<int32_t>(generation);
  return {{"x", x}, {"y", -7 * x}};
}

// What the figure metadata command is given, and the record then holds.
inline Json figure_metadata_of(uint64_t generation) {
  return {
      {"name", "Figure " + std::to_string(generation)},
      {"description", varied_hex(generation, 900)},
      {"displayConfig", {{"generation", generation}, {"scale", 1.0 + static_cast<double>(generation % 7)}}}};
}

// A PNG signature, the generation in eight bytes, then 16 KiB of the generation's bytes.
inline std::string thumbnail_of(uint64_t generation) {
  std::string png = "\x89PNG\r\n\x1a\n";
  for (int shift = 0; shift < 64; shift += 8) png += static_cast<char>((generation >> shift) & 0xff);
  return png + varied_bytes(generation, 16 * 1024);
}

inline uint64_t thumbnail_generation(std::string_view png) {
  uint64_t generation = 0;
  for (size_t i = 0; i < 8 && 8 + i < png.size(); ++i)
    generation |= uint64_t(static_cast<uint8_t>(png[8 + i])) << (8 * i);
  return generation;
}

// The asset host serves one of two models, by the generation's parity, so each download replaces the
// cached model with a different one.
inline std::string downloaded_model_of(uint64_t generation) {
  return varied_bytes(generation % 2, 512 * 1024);
}

}  // namespace lumora::crash_safety
