// Builds GLB files byte by byte for tests: any chunk order, padding and header values, so that each
// structural fault can be shown with a small fixture.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumora::testing {

inline constexpr uint32_t kJsonChunk = 0x4E4F534A;
inline constexpr uint32_t kBinChunk = 0x004E4942;

struct GlbChunk {
  uint32_t type;
  std::string data;  // written as given: pad it yourself, or leave it misaligned on purpose
};

struct GlbHeader {
  uint32_t magic = 0x46546C67;
  uint32_t version = 2;
  std::optional<uint32_t> declared_length = std::nullopt;  // default: the real length
};

inline void append_u32(std::string& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((value >> shift) & 0xff);
}

// `json` padded with spaces (or `pad` bytes) to a multiple of four, as a JSON chunk.
inline GlbChunk json_chunk(std::string json, char pad = ' ') {
  while (json.size() % 4 != 0) json += pad;
  return {kJsonChunk, std::move(json)};
}

inline GlbChunk bin_chunk(size_t bytes) {
  return {kBinChunk, std::string(bytes, '\x5a')};
}

inline std::string glb(const std::vector<GlbChunk>& chunks, GlbHeader header = {},
                       std::string trailing = {}) {
  std::string body;
  for (const auto& chunk : chunks) {
    append_u32(body, static_cast<uint32_t>(chunk.data.size()));
    append_u32(body, chunk.type);
    body += chunk.data;
  }
  body += trailing;
  std::string file;
  append_u32(file, header.magic);
  append_u32(file, header.version);
  append_u32(file, header.declared_length.value_or(static_cast<uint32_t>(12 + body.size())));
  return file + body;
}

// The smallest document that inspects as ready: one scene, one mesh with one triangle primitive.
inline std::string minimal_document() {
  return R"({"asset":{"version":"2.0","generator":"lumora tests"},"scenes":[{"nodes":[0]}],"nodes":[{"mesh":0}],)"
         R"("meshes":[{"primitives":[{"attributes":{"POSITION":0}}]}],"accessors":[{"count":3}]})";
}

// A VRM animation as animation tools write one: a rig of nodes without meshes, one clip turning the right
// upper arm, and the humanoid bones named in `human_bones` (JSON members such as
// `"rightUpperArm":{"node":1}`).
inline std::string vrm_animation_document(const std::string& human_bones = R"("hips":{"node":0},)"
                                                                           R"("rightUpperArm":{"node":1})",
                                          bool with_clip = true) {
  const std::string clip =
      with_clip
          ? R"("animations":[{"name":"wave","channels":[{"sampler":0,"target":{"node":1,"path":"rotation"}}],)"
            R"("samplers":[{"input":0,"output":1}]}],)"
          : "";
  return R"({"asset":{"version":"2.0","generator":"lumora tests"},"scenes":[{"nodes":[0]}],)"
         R"("nodes":[{"name":"hips","children":[1]},{"name":"rightUpperArm"}],)" +
         clip +
         R"("accessors":[{"count":2,"type":"SCALAR","componentType":5126},{"count":2,"type":"VEC4","componentType":5126}],)"
         R"("extensionsUsed":["VRMC_vrm_animation"],)"
         R"("extensions":{"VRMC_vrm_animation":{"specVersion":"1.0","humanoid":{"humanBones":{)" +
         human_bones + "}}}}}";
}

inline std::string vrm_animation(const std::string& document = vrm_animation_document()) {
  return glb({json_chunk(document), bin_chunk(48)});
}

}  // namespace lumora::testing
