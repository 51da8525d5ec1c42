// What a glTF document says about itself as a VRM avatar (`VRMC_vrm` 1.0 or `VRM` 0.x) or as a VRM
// animation (`VRMC_vrm_animation`), read from the JSON document the inspection already holds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/json.hpp"
#include "support/result.hpp"

namespace lumora::custom_figures {

inline constexpr size_t kMaxVrmMetaCharacters = 256;  // each meta text is cut to this many characters
inline constexpr size_t kMaxVrmAuthors = 16;          // further authors are left out

// The avatar's version, name, authors and licence. VRM 1.0 fills the licence URL, avatar permission and
// commercial usage; VRM 0.x the allowed user name and licence name.
struct VrmFacts {
  std::string version;  // "1.0" or "0.x"
  std::optional<std::string> name;
  std::vector<std::string> authors;
  std::optional<std::string> license_url;
  std::optional<std::string> avatar_permission;
  std::optional<std::string> commercial_usage;
  std::optional<std::string> allowed_user_name;
  std::optional<std::string> license_name;

  // The inspection record's `vrm` object, keys in their fixed order.
  [[nodiscard]] Json to_json() const;
};

// A VRM animation's humanoid: the humanoid bone names it maps to nodes that exist, its animations, and
// whether some animation channel turns, moves or scales one of those bones' nodes.
struct VrmAnimationFacts {
  std::vector<std::string> human_bones;
  uint64_t animations = 0;
  bool moves_a_human_bone = false;
};

// The avatar's facts; nullopt when neither VRM extension is in `extensionsUsed`. A failure says what makes
// the VRM data unusable (a missing meta or required humanoid bone, a bone naming no node, a member of the
// wrong type), in the JSON reader's words.
[[nodiscard]] Result<std::optional<VrmFacts>> read_vrm_facts(const SortedJson& document);

// The finding of VRM data that cannot be used, `reason` being a failure of read_vrm_facts.
[[nodiscard]] std::string unusable_vrm_warning(const std::string& reason);

// The animation's facts when `VRMC_vrm_animation` is in `extensionsUsed`; bones that are no humanoid
// bone's name, or name no node, are left out.
[[nodiscard]] std::optional<VrmAnimationFacts> read_vrm_animation_facts(const SortedJson& document);

}  // namespace lumora::custom_figures
