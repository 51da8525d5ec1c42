// VRM avatars and animations in the GLB inspection: the facts of VRM 1.0 and 0.x, each kind of unusable VRM
// data as one warning on a model that stays importable, and the bones of a VRM animation. Every file is a
// valid avatar document built from JSON values, then changed in the one place a case is about.
#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

#include "commands/custom_figures/glb_check.hpp"
#include "harness/glb_writer.hpp"
#include "harness/temp_dir.hpp"

namespace lumora::custom_figures {
namespace {

// The bones of the test avatar, each its own node, in this order; the first 16 are those VRM 0.x requires.
const std::vector<std::string> kBones = {
    "hips",     "spine",         "neck",          "head",      "leftUpperLeg", "leftLowerLeg",
    "leftFoot", "rightUpperLeg", "rightLowerLeg", "rightFoot", "leftUpperArm", "leftLowerArm",
    "leftHand", "rightUpperArm", "rightLowerArm", "rightHand", "leftEye",      "rightEye"};

// A document with one node per bone and one mesh, naming `extension` in extensionsUsed and holding it.
Json avatar_document(const std::string& name, Json extension) {
  // A node's index equals its bone's place in kBones: hips is node 0, spine 1, neck 2, and
  // rightEye 17. The mesh node "body" comes last as node 18, which makes 19 nodes. The "(the model
  // has 19)" texts and the index 19 in the cases below depend on this count, so adding a bone
  // means changing them too.
  Json nodes = Json::array();
  for (const auto& bone : kBones) nodes.push_back({{"name", bone}});
  nodes.push_back({{"name", "body"}, {"mesh", 0}});
  // The one scene lists only node 0 as a root, and no node has children. A single value in braces,
  // as in {0} or {name}, becomes a JSON array of one element here, while a braced list of name and
  // value pairs becomes an object.
  return {{"asset", {{"version", "2.0"}, {"generator", "lumora tests"}}},
          {"scenes", {{{"nodes", {0}}}}},
          {"nodes", nodes},
          {"meshes", {{{"primitives", {{{"attributes", {{"POSITION", 0}}}}}}}}},
          {"accessors", {{{"count", 3}}}},
          {"extensionsUsed", {name}},
          {"extensions", {{name, std::move(extension)}}}};
}

Json vrm1_document() {
  Json bones = Json::object();
  // The 1.0 form is an object keyed by bone name, so a case removes or damages a bone by its name.
  for (size_t node = 0; node < kBones.size(); ++node) bones[kBones[node]] = {{"node", node}};
  return avatar_document("VRMC_vrm", {{"specVersion", "1.0"},
                                      {"meta",
                                       {{"name", "Lumi Test Avatar"},
                                        {"authors", {"Lumora3D Tests"}},
                                        {"licenseUrl", "https://vrm.dev/licenses/1.0/"},
                                        {"avatarPermission", "onlyAuthor"},
                                        {"commercialUsage", "personalNonProfit"}}},
                                      {"humanoid", {{"humanBones", bones}}}});
}

Json vrm0_document() {
  Json bones = Json::array();
  // The 0.x form is a list whose entries carry the bone's name. Entries follow kBones, so the
  // cases can reach them by position: erase(2) takes away the neck, erase(0) the hips, and entry
  // [3] is the head.
  for (size_t node = 0; node < kBones.size(); ++node)
    bones.push_back({{"bone", kBones[node]}, {"node", node}});
  return avatar_document("VRM", {{"exporterVersion", "UniVRM-0.99"},
                                 {"meta",
                                  {{"title", "Lumi Test Avatar"},
                                   {"author", "Lumora3D Tests"},
                                   {"allowedUserName", "OnlyAuthor"},
                                   {"licenseName", "CC_BY"}}},
                                 {"humanoid", {{"humanBones", bones}}},
                                 {"materialProperties", {{{"shader", "VRM/MToon"}}}}});
}

// The record has the same eight keys for both versions. Keys that belong to the other version are
// null rather than left out, so a whole-object comparison also catches a value that strays into
// the wrong field.
const Json kVrm1Facts = {{"version", "1.0"},
                         {"name", "Lumi Test Avatar"},
                         {"authors", {"Lumora3D Tests"}},
                         {"licenseUrl", "https://vrm.dev/licenses/1.0/"},
                         {"avatarPermission", "onlyAuthor"},
                         {"commercialUsage", "personalNonProfit"},
                         {"allowedUserName", nullptr},
                         {"licenseName", nullptr}};
// The 0.x names are mapped onto the shared keys: `title` becomes `name`, and the single `author`
// string becomes a list of one. The version reads "0.x" whatever `exporterVersion` holds.
const Json kVrm0Facts = {{"version", "0.x"},
                         {"name", "Lumi Test Avatar"},
                         {"authors", {"Lumora3D Tests"}},
                         {"licenseUrl", nullptr},
                         {"avatarPermission", nullptr},
                         {"commercialUsage", nullptr},
                         {"allowedUserName", "OnlyAuthor"},
                         {"licenseName", "CC_BY"}};

// Returns a reference into the document, so a case can assign to the extension, erase from it or
// replace it in place. Looking up a missing key on a mutable Json inserts it, so this belongs on
// documents made by vrm1_document.
Json& vrm1(Json& document) {
  return document["extensions"]["VRMC_vrm"];
}
Json& vrm0(Json& document) {
  return document["extensions"]["VRM"];
}

// `times` counts copies of the text, not bytes: 256 copies of a character that takes three bytes
// in UTF-8 make 768 bytes. Zero copies give an empty string.
std::string repeated(const std::string& text, size_t times) {
  std::string out;
  for (size_t i = 0; i < times; ++i) out += text;
  return out;
}

// Wraps a JSON document in a GLB, writes it to disk and inspects it by path. GoogleTest builds a
// new fixture object for each test, so every test has its own `dir_`.
class VrmInspectionTest : public ::testing::Test {
 protected:
  CustomGlbInspection inspect(const Json& document) {
    // Each call uses the same path, so within one test a later document takes the place of the
    // earlier one.
    const auto path = dir_.path() / "avatar.vrm";
    testing::write_file(path, testing::glb({testing::json_chunk(document.dump()), testing::bin_chunk(36)}));
    auto inspection = inspect_glb(path);
    // Unusable VRM data is a finding inside the inspection, so even the broken documents must give
    // a value here. This is EXPECT because the fatal ASSERT macros cannot be used in a function
    // that returns a value. The error is read only when the expectation fails.
    EXPECT_TRUE(inspection.has_value()) << inspection.error();
    // After a failure the caller gets an empty inspection, so the test goes on and reports its
    // mismatches instead of reading a value that is not there.
    return inspection.value_or(CustomGlbInspection{});
  }

  testing::TempDir dir_;
};

// One row of the table. An empty `reason` marks usable data; otherwise `vrm` is null and `reason`
// is the exact text expected inside the parentheses of the warning.
struct VrmCase {
  const char* description;
  // A function rather than a finished document, so that a row is built only when its turn comes.
  // Both a plain builder such as vrm1_document and the result of `changed` fit.
  std::function<Json()> document;
  Json vrm;            // the record's `vrm` when the data is usable
  std::string reason;  // else why it is not
};

TEST_F(VrmInspectionTest, FactsOrTheOneWarningOfUnusableData) {
  // Turns a builder and one edit into a new builder. Each call starts from a fresh base document,
  // so no edit leaks into another row. Both are captured by copy because the returned lambda
  // outlives this call.
  const auto changed = [](Json (*base)(), std::function<void(Json&)> change) {
    return [base, change] {
      Json document = base();
      change(document);
      return document;
    };
  };
  // What must be left of the oversized texts set in the case below: at most 256 characters for
  // each text and 16 authors.
  Json long_texts = kVrm1Facts;
  // 255 letters and a character of four bytes make 256 characters; what follows is cut.
  long_texts["name"] = repeated("a", 255) + "\U0001F98A";
  // The copied facts already hold one author, so the list is emptied first. Of the 20 authors of
  // 300 characters given, 16 of 256 characters remain.
  long_texts["authors"] = Json::array();
  for (int i = 0; i < 16; ++i) long_texts["authors"].push_back(repeated("作", 256));
  // The part before the repeated letter has 20 characters, and 20 + 236 = 256. The case supplies
  // 20 + 1000 = 1020 characters.
  long_texts["licenseUrl"] = "https://example.com/" + repeated("x", 236);
  // An empty `meta` object is still usable. Each missing text reads as null, but missing authors
  // read as an empty list. The two 0.x keys are null already.
  Json bare_meta = kVrm1Facts;
  for (const char* key : {"name", "licenseUrl", "avatarPermission", "commercialUsage"})
    bare_meta[key] = nullptr;
  bare_meta["authors"] = Json::array();

  // The bone cases meet the limits from both sides. With 19 nodes the valid indices are 0 to 18,
  // so 19 is the first one refused for not existing, just like 99 or 1000. A node of -1 is refused
  // earlier, as not being a non-negative integer, and gets a different text. A bone's path in the
  // message is its name in 1.0 and its list position in 0.x.
  const VrmCase cases[] = {
      {"VRM 1.0", vrm1_document, kVrm1Facts, ""},
      {"VRM 0.x", vrm0_document, kVrm0Facts, ""},
      {"VRM 1.0 beta", changed(vrm1_document, [](Json& d) { vrm1(d)["specVersion"] = "1.0-beta"; }),
       kVrm1Facts, ""},
      {"texts too long, too many authors",
       changed(vrm1_document,
               [](Json& d) {
                 // 255 letters, one four-byte character and "bc" make 258 characters. The cut
                 // falls after the 256th, at 259 bytes, so the limit has to count characters:
                 // counting bytes would split the four-byte one.
                 vrm1(d)["meta"]["name"] = repeated("a", 255) + "\U0001F98A" + "bc";
                 vrm1(d)["meta"]["authors"] = Json::array();
                 for (int i = 0; i < 20; ++i) vrm1(d)["meta"]["authors"].push_back(repeated("作", 300));
                 vrm1(d)["meta"]["licenseUrl"] = "https://example.com/" + repeated("x", 1000);
               }),
       long_texts, ""},
      {"meta without its texts", changed(vrm1_document, [](Json& d) { vrm1(d)["meta"] = Json::object(); }),
       bare_meta, ""},
      {"0.x with an empty author and the optional chest",
       changed(vrm0_document,
               [](Json& d) {
                 // An empty author must give an empty list, not a list holding an empty string.
                 vrm0(d)["meta"]["author"] = "";
                 // The chest is not among kBones, and node 1 already belongs to the spine. The row
                 // therefore also shows that two bones may name the same node without a warning.
                 vrm0(d)["humanoid"]["humanBones"].push_back({{"bone", "chest"}, {"node", 1}});
               }),
       [] {
         // The lambda is called on the spot, because the row needs a changed copy of the constant
         // facts as a single expression.
         Json facts = kVrm0Facts;
         facts["authors"] = Json::array();
         return facts;
       }(),
       ""},
      {"both versions: read as 1.0",
       changed(vrm1_document,
               [](Json& d) {
                 // The added 0.x data has a string as its `meta`, which would bring a warning if
                 // it were read. The row expects the 1.0 facts and no warning, so the 0.x data
                 // must be left alone when both are named.
                 d["extensionsUsed"].push_back("VRM");
                 d["extensions"]["VRM"] = {{"meta", "broken"}};
               }),
       kVrm1Facts, ""},
      {"1.0 named in extensionsUsed without its object",
       changed(vrm1_document, [](Json& d) { d.erase("extensions"); }), nullptr,
       "VRMC_vrm is in extensionsUsed, but `extensions.VRMC_vrm` is missing"},
      {"0.x extension of null", changed(vrm0_document, [](Json& d) { vrm0(d) = nullptr; }), nullptr,
       "VRM is in extensionsUsed, but `extensions.VRM` is missing"},
      {"1.0 extension that is no object", changed(vrm1_document, [](Json& d) { vrm1(d) = Json::array(); }),
       nullptr, "VRMC_vrm must be a JSON object, found an array"},
      {"1.0 of another version", changed(vrm1_document, [](Json& d) { vrm1(d)["specVersion"] = "0.0"; }),
       nullptr, "VRMC_vrm: `specVersion` must be 1.0, found 0.0"},
      {"1.0 without a version", changed(vrm1_document, [](Json& d) { vrm1(d).erase("specVersion"); }),
       nullptr, "VRMC_vrm: `specVersion` is missing"},
      {"1.0 without meta", changed(vrm1_document, [](Json& d) { vrm1(d).erase("meta"); }), nullptr,
       "VRMC_vrm: `meta` is missing"},
      {"0.x without meta", changed(vrm0_document, [](Json& d) { vrm0(d).erase("meta"); }), nullptr,
       "VRM: `meta` is missing"},
      {"1.0 meta of the wrong type", changed(vrm1_document, [](Json& d) { vrm1(d)["meta"] = "Lumi"; }),
       nullptr, "VRMC_vrm: `meta` must be an object, found a string"},
      {"1.0 name of the wrong type", changed(vrm1_document, [](Json& d) { vrm1(d)["meta"]["name"] = 7; }),
       nullptr, "VRMC_vrm: `meta.name` must be a string, found the number 7"},
      {"1.0 author of the wrong type",
       changed(vrm1_document, [](Json& d) { vrm1(d)["meta"]["authors"].push_back(Json::object()); }), nullptr,
       "VRMC_vrm: `meta.authors[1]` must be a string, found an object"},
      {"0.x licence name of the wrong type",
       changed(vrm0_document, [](Json& d) { vrm0(d)["meta"]["licenseName"] = true; }), nullptr,
       "VRM: `meta.licenseName` must be a string, found a boolean"},
      {"1.0 bone naming a node that does not exist",
       changed(vrm1_document, [](Json& d) { vrm1(d)["humanoid"]["humanBones"]["head"]["node"] = 99; }),
       nullptr,
       "VRMC_vrm: `humanoid.humanBones.head.node` must be the index of an existing node (the model has 19), "
       "found the number 99"},
      {"1.0 bone of the next index past the last node",
       changed(vrm1_document, [](Json& d) { vrm1(d)["humanoid"]["humanBones"]["leftEye"]["node"] = 19; }),
       nullptr,
       "VRMC_vrm: `humanoid.humanBones.leftEye.node` must be the index of an existing node (the model has "
       "19), "
       "found the number 19"},
      {"1.0 bone node of the wrong type",
       changed(vrm1_document, [](Json& d) { vrm1(d)["humanoid"]["humanBones"]["hips"]["node"] = -1; }),
       nullptr,
       "VRMC_vrm: `humanoid.humanBones.hips.node` must be a non-negative integer, found the number -1"},
      {"1.0 bone that is no object",
       changed(vrm1_document, [](Json& d) { vrm1(d)["humanoid"]["humanBones"]["spine"] = 1; }), nullptr,
       "VRMC_vrm: `humanoid.humanBones.spine` must be an object, found the number 1"},
      {"1.0 required bone missing",
       changed(vrm1_document, [](Json& d) { vrm1(d)["humanoid"]["humanBones"].erase("leftFoot"); }), nullptr,
       "VRMC_vrm: `humanoid.humanBones.leftFoot` is missing"},
      {"1.0 without a humanoid", changed(vrm1_document, [](Json& d) { vrm1(d).erase("humanoid"); }), nullptr,
       "VRMC_vrm: `humanoid` is missing"},
      {"1.0 bones as a list",
       changed(vrm1_document, [](Json& d) { vrm1(d)["humanoid"]["humanBones"] = {1}; }), nullptr,
       "VRMC_vrm: `humanoid.humanBones` must be an object, found an array"},
      {"0.x neck missing",
       changed(vrm0_document, [](Json& d) { vrm0(d)["humanoid"]["humanBones"].erase(2); }), nullptr,
       "VRM: `humanoid.humanBones` has no `neck` bone"},
      {"0.x hips missing",
       changed(vrm0_document, [](Json& d) { vrm0(d)["humanoid"]["humanBones"].erase(0); }), nullptr,
       "VRM: `humanoid.humanBones` has no `hips` bone"},
      {"0.x bone naming a node that does not exist",
       changed(vrm0_document, [](Json& d) { vrm0(d)["humanoid"]["humanBones"][3]["node"] = 1000; }), nullptr,
       "VRM: `humanoid.humanBones[3].node` must be the index of an existing node (the model has 19), found "
       "the "
       "number 1000"},
      {"0.x bone without its name",
       changed(vrm0_document, [](Json& d) { vrm0(d)["humanoid"]["humanBones"][0].erase("bone"); }), nullptr,
       "VRM: `humanoid.humanBones[0].bone` is missing"},
      {"0.x bones as an object",
       changed(vrm0_document, [](Json& d) { vrm0(d)["humanoid"]["humanBones"] = Json::object(); }), nullptr,
       "VRM: `humanoid.humanBones` must be an array, found an object"},
  };
  for (const auto& row : cases) {
    // Adds the row's description to every failure below, since all rows share the same assertions.
    SCOPED_TRACE(row.description);
    const auto inspection = inspect(row.document());
    EXPECT_EQ(inspection.to_json()["vrm"], row.vrm);
    // Holds for the broken rows too: a fault in the VRM data must stay a warning and never become
    // an error, or the model could no longer be imported.
    EXPECT_EQ(inspection.errors, std::vector<std::string>{});
    if (row.reason.empty()) {
      EXPECT_EQ(inspection.warnings, std::vector<std::string>{});
      EXPECT_EQ(inspection.classification, Classification::Ready);
    } else {
      EXPECT_FALSE(inspection.vrm.has_value());
      // Comparing the whole list checks the exact wording and also that the first fault found
      // brings one warning, with no others after it.
      EXPECT_EQ(inspection.warnings,
                std::vector<std::string>{"VRM data cannot be used (" + row.reason +
                                         "); the model will be shown as a plain glTF figure"});
      EXPECT_EQ(inspection.classification, Classification::Warning);
    }
  }
}

TEST_F(VrmInspectionTest, APlainModelOrAnExtensionNobodyNamedIsNoVrm) {
  Json unnamed = vrm1_document();
  // Replaces the whole list, while the complete `VRMC_vrm` object stays under `extensions`. The
  // name in `extensionsUsed` is what makes a file a VRM; the object alone does not count, and
  // brings no warning either.
  unnamed["extensionsUsed"] = {"KHR_materials_unlit"};
  for (const Json& document : {Json::parse(testing::minimal_document()), unnamed}) {
    const auto inspection = inspect(document);
    EXPECT_FALSE(inspection.vrm.has_value());
    EXPECT_FALSE(inspection.vrm_animation.has_value());
    EXPECT_EQ(inspection.to_json()["vrm"], nullptr);
    EXPECT_EQ(inspection.classification, Classification::Ready);
  }
}

TEST_F(VrmInspectionTest, ClipsAreNamedAsTheRendererNamesThem) {
  Json document = vrm1_document();
  // Only a non-empty string counts as a name. A missing, empty or numeric one is replaced by
  // "animation_" and the clip's zero-based index, so the second clip becomes animation_1. The two
  // clips called "Wave" both keep their name, so clip names are not unique.
  document["animations"] = {
      {{"name", "Wave"}}, Json::object(), {{"name", ""}}, {{"name", 7}}, {{"name", "Wave"}}};
  const auto inspection = inspect(document);
  const std::vector<std::string> clips = {"Wave", "animation_1", "animation_2", "animation_3", "Wave"};
  EXPECT_EQ(inspection.clips, clips);
  // The record carries them after the counts, before the VRM facts.
  const Json record = inspection.to_json();
  std::vector<std::string> keys;
  for (const auto& [key, value] : record.items()) keys.push_back(key);
  // Four keys come before `counts`, so positions 4 to 6 are compared. A key added to the record
  // ahead of these shifts the range, and the offsets must then move with it.
  EXPECT_EQ(std::vector<std::string>(keys.begin() + 4, keys.begin() + 7),
            (std::vector<std::string>{"counts", "clips", "vrm"}));
  EXPECT_EQ(record["clips"], Json(clips));
  // A model without animations has an empty list here, not null.
  EXPECT_EQ(inspect(vrm0_document()).to_json()["clips"], Json::array());
}

TEST_F(VrmInspectionTest, AnAnimationNamesTheHumanoidBonesItMapsToNodes) {
  // Builds a file with three nodes, two animations and no mesh. The extension is always named in
  // `extensionsUsed`, but a null argument leaves out the `extensions` object, which gives the
  // "named without its object" case.
  const auto animation = [](Json extension) {
    Json document = {{"asset", {{"version", "2.0"}}},
                     {"nodes", {{{"name", "Hips"}}, {{"name", "UpperArm.R"}}, {{"name", "Head"}}}},
                     {"animations", {{{"name", "wave"}}, {{"name", "bow"}}}},
                     {"extensionsUsed", {"VRMC_vrm_animation"}}};
    if (!extension.is_null()) document["extensions"] = {{"VRMC_vrm_animation", std::move(extension)}};
    return document;
  };
  const struct {
    const char* description;
    Json document;
    // An empty list is different from an absent one: the file does name the animation extension,
    // but no usable bone was found in it.
    std::optional<std::vector<std::string>> bones;  // absent: no animation facts at all
    uint64_t animations;
  } cases[] = {
      {"bones of every kind",
       animation({{"specVersion", "1.0"},
                  {"humanoid",
                   {{"humanBones",
                     {{"rightUpperArm", {{"node", 1}}},
                      {"hips", {{"node", 0}}},
                      {"tail", {{"node", 2}}},
                      {"head", {{"node", 3}}},
                      {"leftHand", {{"node", "2"}}},
                      {"spine", 2},
                      {"rightThumbMetacarpal", {{"node", 2}}}}}}}}),
       std::vector<std::string>{"hips", "rightThumbMetacarpal", "rightUpperArm"}, 2},
      {"no humanoid", animation({{"specVersion", "1.0"}}), std::vector<std::string>{}, 2},
      {"named without its object", animation(nullptr), std::vector<std::string>{}, 2},
      {"bones of the wrong type", animation({{"humanoid", {{"humanBones", {1, 2}}}}}),
       std::vector<std::string>{}, 2},
      {"a plain model", Json::parse(testing::minimal_document()), std::nullopt, 0},
  };
  // Unlike an avatar, where one bad bone makes all VRM data unusable, an animation just drops the
  // entries it cannot use. In the first row `tail` is no humanoid bone, `head` points at node 3 of
  // nodes 0 to 2, `leftHand` has a string as its node, and `spine` is not an object. The three
  // that remain come out in alphabetical order, not in file order.
  for (const auto& row : cases) {
    SCOPED_TRACE(row.description);
    const auto inspection = inspect(row.document);
    // Fatal, because the lines below dereference the optional. A mismatch ends the whole test, so
    // later rows do not run.
    ASSERT_EQ(inspection.vrm_animation.has_value(), row.bones.has_value());
    if (!row.bones) continue;
    EXPECT_EQ(inspection.vrm_animation->human_bones, *row.bones);
    EXPECT_EQ(inspection.vrm_animation->animations, row.animations);
    // Not an avatar, and no VRM warning for the animation's own data.
    EXPECT_FALSE(inspection.vrm.has_value());
    EXPECT_EQ(inspection.warnings, std::vector<std::string>{});
  }
}

// The files of `kind` as tests/e2e/vrm_fixtures.mjs writes them with glTF Transform (the packages of
// tests/e2e/package-lock.json), in `dir`.
std::filesystem::path vrm_fixture(const std::string& kind, const std::filesystem::path& dir) {
  // `kind` is both the script's argument and the file's name, so each kind gets a file of its own
  // in the folder.
  const auto path = dir / (kind + ".glb");
  // The command goes through a shell. The single quotes keep an output path with spaces together
  // as one argument, while `kind` is passed bare and has to be one plain word.
  const std::string command = std::string(LUMORA_NODE_PATH) + " " + LUMORA_VRM_FIXTURES_SCRIPT + " " + kind +
                              " '" + path.string() + "'";
  // Running the script is part of the test: a non-zero status is reported together with the full
  // command, which can then be repeated by hand.
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return path;
}

// Checks the reader against files made by a separate writer rather than by the helpers above. The
// avatar rows expect kVrm1Facts and kVrm0Facts, so the script's metadata and those constants must
// change together. The rig is listed alphabetically because the bones are reported in that order.
TEST_F(VrmInspectionTest, TheFixturesReadAsTheirKindsSay) {
  // Every bone of the fixtures' rig, which the waving animation maps.
  const std::vector<std::string> rig = {
      "chest",         "head",          "hips",         "leftEye",       "leftFoot",      "leftHand",
      "leftLowerArm",  "leftLowerLeg",  "leftShoulder", "leftUpperArm",  "leftUpperLeg",  "neck",
      "rightEye",      "rightFoot",     "rightHand",    "rightLowerArm", "rightLowerLeg", "rightShoulder",
      "rightUpperArm", "rightUpperLeg", "spine"};
  const struct {
    const char* kind;
    Json vrm;
    // Only the beginning is given because the rest of the message names the node count and the
    // index found, which depend on the generated file.
    std::string warning;  // how the one warning begins, when there is one
    std::optional<std::vector<std::string>> bones;
    bool figure;  // importable: the avatars are, the animations (without a mesh) are not
  } cases[] = {
      {"vrm1", kVrm1Facts, "", std::nullopt, true},
      {"vrm0", kVrm0Facts, "", std::nullopt, true},
      {"vrm1-bad-bones", nullptr,
       "VRM data cannot be used (VRMC_vrm: `humanoid.humanBones.leftFoot.node` must be the index of an "
       "existing "
       "node",
       std::nullopt, true},
      {"vrma-wave", nullptr, "", rig, false},
      {"vrma-no-humanoid", nullptr, "", std::vector<std::string>{}, false},
      {"glb-not-vrma", nullptr, "", std::nullopt, false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.kind);
    auto inspection = inspect_glb(vrm_fixture(row.kind, dir_.path()));
    ASSERT_TRUE(inspection.has_value()) << inspection.error();
    EXPECT_EQ(inspection->to_json()["vrm"], row.vrm);
    // Every string starts with an empty prefix, so rows without a warning need this branch of
    // their own, which demands an empty list.
    if (row.warning.empty()) {
      EXPECT_EQ(inspection->warnings, std::vector<std::string>{});
    } else {
      // Fatal, so that element 0 is read only when it exists.
      ASSERT_EQ(inspection->warnings.size(), 1u);
      EXPECT_TRUE(inspection->warnings[0].starts_with(row.warning)) << inspection->warnings[0];
      EXPECT_TRUE(inspection->warnings[0].ends_with("); the model will be shown as a plain glTF figure"));
    }
    ASSERT_EQ(inspection->vrm_animation.has_value(), row.bones.has_value());
    if (row.bones) {
      EXPECT_EQ(inspection->vrm_animation->human_bones, *row.bones);
      EXPECT_EQ(inspection->vrm_animation->animations, 1u);
    }
    // Importing does not depend on usable VRM data: the avatar with the bad bone still counts as a
    // figure, while the well-formed waving animation does not.
    EXPECT_EQ(is_importable(*inspection), row.figure);
  }
}

}  // namespace
}  // namespace lumora::custom_figures
