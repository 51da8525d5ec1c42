/*
 * Turns a parsed glTF document into a short summary of its VRM data, either as an avatar or as an
 * animation. Both entry points first look for the extension's name in `extensionsUsed`, then copy
 * its object out of `extensions` and read it through JsonMembers. The avatar path picks one of two
 * version readers and is strict: the first bad or missing member ends it with an error. The
 * animation path is lenient: it skips bone entries it cannot use and still returns facts. Both
 * share check_bone_node, which needs the document's node count to judge an index.
 */
#include "commands/custom_figures/vrm_facts.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "commands/custom_figures/gltf_members.hpp"
#include "support/json_members.hpp"
#include "support/unicode_text.hpp"

namespace lumora::custom_figures {
namespace {

constexpr std::string_view kVrm1 = "VRMC_vrm";
constexpr std::string_view kVrm0 = "VRM";
constexpr std::string_view kVrmAnimation = "VRMC_vrm_animation";

// The bones every VRM 1.0 avatar maps; VRM 0.x requires the neck as well.
constexpr std::array<std::string_view, 15> kRequiredHumanBones = {
    "hips",         "spine",         "head",          "leftUpperLeg",  "leftLowerLeg",
    "leftFoot",     "rightUpperLeg", "rightLowerLeg", "rightFoot",     "leftUpperArm",
    "leftLowerArm", "leftHand",      "rightUpperArm", "rightLowerArm", "rightHand",
};
// Consulted only through is_human_bone, when an animation's bones are filtered. The avatar readers
// do not look here, so a name missing from this list does not make an avatar fail.
constexpr std::array<std::string_view, 40> kOptionalHumanBones = {
    "chest",
    "upperChest",
    "neck",
    "leftEye",
    "rightEye",
    "jaw",
    "leftToes",
    "rightToes",
    "leftShoulder",
    "rightShoulder",
    "leftThumbMetacarpal",
    "leftThumbProximal",
    "leftThumbDistal",
    "leftIndexProximal",
    "leftIndexIntermediate",
    "leftIndexDistal",
    "leftMiddleProximal",
    "leftMiddleIntermediate",
    "leftMiddleDistal",
    "leftRingProximal",
    "leftRingIntermediate",
    "leftRingDistal",
    "leftLittleProximal",
    "leftLittleIntermediate",
    "leftLittleDistal",
    "rightThumbMetacarpal",
    "rightThumbProximal",
    "rightThumbDistal",
    "rightIndexProximal",
    "rightIndexIntermediate",
    "rightIndexDistal",
    "rightMiddleProximal",
    "rightMiddleIntermediate",
    "rightMiddleDistal",
    "rightRingProximal",
    "rightRingIntermediate",
    "rightRingDistal",
    "rightLittleProximal",
    "rightLittleIntermediate",
    "rightLittleDistal",
};

// An exact, case-sensitive match against both lists: `leftHand` is found, `LeftHand` is not.
bool is_human_bone(std::string_view name) {
  return std::ranges::find(kRequiredHumanBones, name) != kRequiredHumanBones.end() ||
         std::ranges::find(kOptionalHumanBones, name) != kOptionalHumanBones.end();
}

bool names_extension(const SortedJson& document, std::string_view extension) {
  const std::vector<std::string> used = string_elements(document, "extensionsUsed");
  return std::ranges::find(used, extension) != used.end();
}

// The extension's object in the document's `extensions`, copied for the JSON reader; null when absent.
Json extension_object(const SortedJson& document, std::string_view extension) {
  const SortedJson* extensions = member(document, "extensions");
  // The view is copied into a string because `member` is handed a C string, and a string_view does
  // not promise a terminating zero. The temporary lives until the end of this statement, which
  // covers the call.
  const SortedJson* found = extensions ? member(*extensions, std::string(extension).c_str()) : nullptr;
  // An explicit JSON null under the extension's name gives the same result as an absent one, so
  // callers testing is_null treat both alike.
  return found ? Json(*found) : Json(nullptr);
}

// The nodes the document's animation channels target; a target without a node index (an extension may
// animate something else) is left out.
std::vector<uint64_t> animated_nodes(const SortedJson& document) {
  // Duplicates stay in: a node driven by several channels, such as one for rotation and one for
  // translation, appears once per channel. The only use is a membership test, where repeats change
  // nothing.
  std::vector<uint64_t> targets;
  const SortedJson* animations = array_member(document, "animations");
  if (!animations) return targets;
  for (const auto& animation : *animations) {
    const SortedJson* channels = array_member(animation, "channels");
    if (!channels) continue;
    for (const auto& channel : *channels) {
      const SortedJson* target = member(channel, "target");
      if (auto node = non_negative_integer(target ? member(*target, "node") : nullptr))
        targets.push_back(*node);
    }
  }
  return targets;
}

// The object member `key` of `parent`, for reading its own members.
Result<JsonMembers> object_member(const JsonMembers& parent, std::string_view key) {
  const Json* value = parent.find(key);
  if (!value) return fail(parent.missing(key));
  if (!value->is_object()) return fail(parent.mismatch(key, "an object", *value));
  return parent.within(std::string(key), *value);
}

// Reads each optional text member of `meta` into its field, capped.
Result<void> read_meta_texts(
    const JsonMembers& meta,
    std::initializer_list<std::pair<const char*, std::optional<std::string>*>> fields) {
  for (auto [key, field] : fields) {
    // Two layers come back: the outer result fails when the member cannot be read as text, while
    // an empty inner optional leaves the field as it was. Fields written before a later failure
    // keep their values, so callers must drop the facts on error, as both readers do.
    auto text = meta.optional<std::string>(key);
    if (!text) return fail(text.error());
    if (*text) *field = std::string(first_characters(**text, kMaxVrmMetaCharacters));
  }
  return {};
}

// A humanoid bone entry, read through `bone`, must name one of the document's `nodes` nodes: the avatar
// cannot be posed by a bone that is not there. The node's index when it does.
Result<uint64_t> check_bone_node(const JsonMembers& bone, uint64_t nodes) {
  auto node = bone.required<uint64_t>("node");
  if (!node) return fail(node.error());
  // Indices start at zero, so with 3 nodes the values 0 to 2 pass and 3 fails; with no nodes at
  // all, no index passes.
  if (*node >= nodes) {
    return fail(bone.mismatch("node",
                              "the index of an existing node (the model has " + std::to_string(nodes) + ")",
                              *bone.find("node")));
  }
  return *node;
}

// Checks run in the order version, meta, humanoid, so a file with several problems reports only
// the first. Here `humanBones` is an object keyed by bone name, unlike the array that read_vrm0
// walks.
Result<VrmFacts> read_vrm1(const Json& extension, uint64_t nodes) {
  auto members = JsonMembers::of_object(std::string(kVrm1), extension);
  if (!members) return fail(members.error());
  // The renderer reads no other version of this extension.
  auto version_text = members->required<std::string>("specVersion");
  if (!version_text) return fail(version_text.error());
  if (*version_text != "1.0" && *version_text != "1.0-beta") {
    // The found text comes from the file and may be of any length, so it is cut before it goes
    // into the message.
    return fail(std::string(kVrm1) + ": `specVersion` must be 1.0, found " +
                std::string(first_characters(*version_text, kMaxVrmMetaCharacters)));
  }

  auto meta = object_member(*members, "meta");
  if (!meta) return fail(meta.error());
  VrmFacts facts;
  // A `1.0-beta` file is reported as 1.0 too; the exact text of `specVersion` is not kept.
  facts.version = "1.0";
  if (auto texts = read_meta_texts(*meta, {{"name", &facts.name},
                                           {"licenseUrl", &facts.license_url},
                                           {"avatarPermission", &facts.avatar_permission},
                                           {"commercialUsage", &facts.commercial_usage}});
      !texts) {
    return fail(texts.error());
  }
  auto authors = meta->optional<std::vector<std::string>>("authors");
  if (!authors) return fail(authors.error());
  for (auto& author : authors->value_or(std::vector<std::string>{})) {
    // Stops at the cap without failing: of 20 authors the first 16 are kept, in file order.
    if (facts.authors.size() == kMaxVrmAuthors) break;
    facts.authors.push_back(std::string(first_characters(author, kMaxVrmMetaCharacters)));
  }

  auto humanoid = object_member(*members, "humanoid");
  if (!humanoid) return fail(humanoid.error());
  auto bones = object_member(*humanoid, "humanBones");
  if (!bones) return fail(bones.error());
  for (const auto& [name, entry] : humanoid->find("humanBones")->items()) {
    if (!entry.is_object()) return fail(bones->mismatch(name, "an object", entry));
    // Applies to every entry, whatever its name, so an optional bone with a bad node index fails
    // the whole avatar just as a required one does.
    if (auto checked = check_bone_node(bones->within(name, entry), nodes); !checked)
      return fail(checked.error());
  }
  // Presence is enough to test here, because the loop above has already checked the node of every
  // entry that exists.
  for (std::string_view bone : kRequiredHumanBones) {
    if (!bones->find(bone)) return fail(bones->missing(bone));
  }
  return facts;
}

Result<VrmFacts> read_vrm0(const Json& extension, uint64_t nodes) {
  auto members = JsonMembers::of_object(std::string(kVrm0), extension);
  if (!members) return fail(members.error());

  auto meta = object_member(*members, "meta");
  if (!meta) return fail(meta.error());
  VrmFacts facts;
  facts.version = "0.x";
  // This version has a single author text, so it is read into a local first and then becomes the
  // one element of the `authors` list.
  std::optional<std::string> author;
  if (auto texts = read_meta_texts(*meta, {{"title", &facts.name},
                                           {"author", &author},
                                           {"allowedUserName", &facts.allowed_user_name},
                                           {"licenseName", &facts.license_name}});
      !texts) {
    return fail(texts.error());
  }
  // An empty author text counts as no author and leaves the list empty.
  if (author && !author->empty()) facts.authors.push_back(std::move(*author));

  auto humanoid = object_member(*members, "humanoid");
  if (!humanoid) return fail(humanoid.error());
  const Json* bones = humanoid->find("humanBones");
  if (!bones) return fail(humanoid->missing("humanBones"));
  if (!bones->is_array()) return fail(humanoid->mismatch("humanBones", "an array", *bones));
  // The bones are array elements that carry their own names, so the names are gathered here for
  // the required-bone checks after the loop. Unknown or repeated names are accepted, provided
  // their nodes exist.
  std::vector<std::string> named;
  for (size_t i = 0; i < bones->size(); ++i) {
    // The index goes into the path so that an error points at the offending array element.
    const std::string path = element_path("humanBones", i);
    const Json& entry = (*bones)[i];
    if (!entry.is_object()) return fail(humanoid->mismatch(path, "an object", entry));
    const JsonMembers bone = humanoid->within(path, entry);
    auto name = bone.required<std::string>("bone");
    if (!name) return fail(name.error());
    if (auto checked = check_bone_node(bone, nodes); !checked) return fail(checked.error());
    named.push_back(std::move(*name));
  }
  const auto lacks = [&](std::string_view bone) { return std::ranges::find(named, bone) == named.end(); };
  const auto no_bone = [](std::string_view bone) {
    return fail(std::string(kVrm0) + ": `humanoid.humanBones` has no `" + std::string(bone) + "` bone");
  };
  for (std::string_view bone : kRequiredHumanBones) {
    if (lacks(bone)) return no_bone(bone);
  }
  if (lacks("neck")) return no_bone("neck");
  return facts;
}

}  // namespace

// A missing text is written as null rather than left out, so the object has the same keys for both
// versions; `authors` is an array even when empty.
Json VrmFacts::to_json() const {
  const auto optional_text = [](const std::optional<std::string>& text) {
    return text ? Json(*text) : Json(nullptr);
  };
  return {{"version", version},
          {"name", optional_text(name)},
          {"authors", authors},
          {"licenseUrl", optional_text(license_url)},
          {"avatarPermission", optional_text(avatar_permission)},
          {"commercialUsage", optional_text(commercial_usage)},
          {"allowedUserName", optional_text(allowed_user_name)},
          {"licenseName", optional_text(license_name)}};
}

Result<std::optional<VrmFacts>> read_vrm_facts(const SortedJson& document) {
  // An avatar exported with both is read as the newer version, as the renderer reads it.
  for (auto [extension, read] : {std::pair{kVrm1, &read_vrm1}, std::pair{kVrm0, &read_vrm0}}) {
    // The first extension listed as used settles the outcome. If `VRMC_vrm` is listed but
    // unusable, its error is returned and `VRM` is not tried as a fallback.
    if (!names_extension(document, extension)) continue;
    const Json object = extension_object(document, extension);
    if (object.is_null()) {
      return fail(std::string(extension) + " is in extensionsUsed, but `extensions." +
                  std::string(extension) + "` is missing");
    }
    auto facts = read(object, array_length(document, "nodes"));
    if (!facts) return fail(facts.error());
    return std::optional<VrmFacts>(std::move(*facts));
  }
  return std::nullopt;
}

std::string unusable_vrm_warning(const std::string& reason) {
  return "VRM data cannot be used (" + reason + "); the model will be shown as a plain glTF figure";
}

// Nullopt means the document does not list the extension; a listed one with no usable humanoid
// still gives facts, with no bones and no movement.
std::optional<VrmAnimationFacts> read_vrm_animation_facts(const SortedJson& document) {
  if (!names_extension(document, kVrmAnimation)) return std::nullopt;
  VrmAnimationFacts facts;
  // Counted before the humanoid is examined, so the early return below still reports the number of
  // animations.
  facts.animations = array_length(document, "animations");
  const uint64_t nodes = array_length(document, "nodes");
  const Json extension = extension_object(document, kVrmAnimation);
  const JsonMembers members(std::string(kVrmAnimation), extension);
  const Json* humanoid = members.find("humanoid");
  const Json* bones = humanoid ? members.within("humanoid", *humanoid).find("humanBones") : nullptr;
  if (!bones || !bones->is_object()) return facts;
  std::vector<uint64_t> bone_nodes;
  for (const auto& [name, entry] : bones->items()) {
    if (!is_human_bone(name)) continue;
    const JsonMembers bone(std::string(kVrmAnimation), entry);
    auto node = check_bone_node(bone, nodes);
    // The error text is dropped on purpose: a bone without an existing node is left out and the
    // remaining bones are still read.
    if (!node) continue;
    facts.human_bones.push_back(name);
    bone_nodes.push_back(*node);
  }
  // True once any animated node is also a mapped bone's node. With hips on node 3 and leftHand on
  // node 7, channels targeting nodes 5 and 7 give true, and a channel targeting only node 5 gives
  // false. Without channels or mapped bones the answer is false.
  facts.moves_a_human_bone = std::ranges::any_of(animated_nodes(document), [&](uint64_t node) {
    return std::ranges::find(bone_nodes, node) != bone_nodes.end();
  });
  return facts;
}

}  // namespace lumora::custom_figures
