// .tessofigure packages: the exported archive read back by an independent reader, the import's refusals
// in their order, and a figure travelling export -> import -> commit intact.
#include "commands/custom_figures/figure_package.hpp"

#include <sys/resource.h>

#include <cstdio>

#include <gtest/gtest.h>

#include "commands/custom_figures/figure_motions.hpp"
#include "commands/custom_figures/figure_store.hpp"
#include "harness/command_harness.hpp"
#include "harness/glb_writer.hpp"
#include "harness/zip_writer.hpp"
#include "support/sha256.hpp"

namespace lumora::custom_figures {
namespace {
using testing::CommandHarness;
using testing::FailsStartingWith;
using testing::FailsWith;
using testing::HoldsJson;
using testing::read_file;
using testing::write_file;
using testing::ZipEntry;

constexpr const char* kId = "user-0f8fad5b-d9cb-469f-a165-70867728950e";
// The eight bytes of the PNG signature and 200 bytes of filler, 208 in all. It is no real picture,
// which is enough for tests that compare the cover byte for byte.
const std::string kPng = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(200, 'p');

std::string sha256_of(std::string_view bytes) {
  Sha256 digest;
  digest.update(bytes);
  return digest.hex_digest();
}

// Python's zipfile lists the archive: name, method, date and flag bits of each entry, in order.
Json python_listing(const std::filesystem::path& archive) {
  // The script prints a JSON array with one inner array for each entry, in the order of the
  // archive's directory, so a test can compare the whole listing at once. The single quotes around
  // the path let names with blanks, such as "Sea Otter.TESSOFIGURE", reach Python as one argument.
  const std::string command =
      "python3 -c \"import json, sys, zipfile; print(json.dumps([[i.filename, i.compress_type, "
      "list(i.date_time), "
      "i.flag_bits] for i in zipfile.ZipFile(sys.argv[1]).infolist()]))\" '" +
      archive.string() + "'";
  // pclose runs when the pointer goes out of scope. If popen fails the pointer is null, the loop
  // below does not start and the output stays empty.
  std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), &pclose);
  std::string out;
  char buffer[4096];
  for (size_t n; pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) out.append(buffer, n);
  return Json::parse(out);
}

// With -p, unzip writes the bare content of the entry to its output, so the result can be compared
// byte for byte. The archive's path is quoted but the entry name is not, so callers pass names
// without blanks or shell characters.
std::string unzip_entry(const std::filesystem::path& archive, const std::string& name) {
  std::unique_ptr<FILE, decltype(&pclose)> pipe(
      popen(("unzip -p '" + archive.string() + "' " + name).c_str(), "r"), &pclose);
  std::string out;
  char buffer[4096];
  for (size_t n; pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) out.append(buffer, n);
  return out;
}

class FigurePackageTest : public ::testing::Test {
 protected:
  FigurePackageTest() {
    using namespace std::chrono;
    harness_.context().clock = [] { return sys_days(year(2026) / July / 6) + 12h + 1ms; };
  }
  std::filesystem::path root() const { return harness_.app_data_dir() / "custom-models"; }
  std::filesystem::path out(const std::string& name) const { return harness_.resource_dir() / name; }

  // Writes the figure into the store by hand, without a command or an event. The cover gets the
  // same PNG bytes whatever its name, so a figure given "thumbnail.webp" differs from one given
  // "thumbnail.png" in the name alone.
  void add_figure(std::optional<std::string> thumbnail) {
    const CustomFigureRecord record{.id = kId,
                                    .name = "Sea Otter",
                                    .description = "Floats on its back.\nHolds hands.",
                                    .source_file_name = "otter.glb",
                                    .bytes = model_.size(),
                                    .sha256 = sha256_of(model_),
                                    .imported_at = "2026-05-01T08:30:00.250Z",
                                    .updated_at = "2026-05-02T10:00:00.000Z",
                                    .display_config = {{"scale", 1.2}, {"material_finish", "soft"}},
                                    .thumbnail_file = thumbnail};
    write_file(root() / kId / "model.glb", model_);
    write_file(root() / kId / "figure.json", record.to_json().dump(2));
    if (thumbnail) write_file(root() / kId / *thumbnail, kPng);
  }
  Result<Json> export_to(const std::filesystem::path& path) {
    return harness_.call("export_custom_figure_package", {{"id", kId}, {"destinationPath", path.string()}});
  }
  Result<Json> import_from(const std::filesystem::path& path) {
    return harness_.call("import_custom_figure_package", {{"packagePath", path.string()}});
  }
  // The iterator throws when the staging folder does not exist, so this may be called after an
  // import that got as far as creating it, or behind a check that it is there.
  std::vector<std::string> staging_entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(root() / ".staging")) {
      names.push_back(entry.path().filename());
    }
    return names;
  }

  // A well-formed package's entries, to be spoiled one way at a time.
  Json manifest_json() const {
    return {{"package_schema_version", 1},
            {"name", "Sea Otter"},
            {"description", "Floats."},
            {"model", "model.glb"},
            {"thumbnail", nullptr},
            {"reference", nullptr},
            {"provenance", "provenance.json"},
            {"model_sha256", sha256_of(model_)},
            {"recommended_display_config", {{"scale", 1.2}}}};
  }
  // The order matters to the tests: they replace the manifest as element 0 and the model as
  // element 1, and append further entries after the provenance. The manifest is turned into text
  // here, so a later change to the Json object does not reach the entry by itself.
  std::vector<ZipEntry> entries(const Json& manifest) const {
    return {{.name = "manifest.json", .data = manifest.dump(2), .deflate = true},
            {.name = "model.glb", .data = model_},
            {.name = "provenance.json", .data = "{}", .deflate = true}};
  }
  std::filesystem::path package(const std::vector<ZipEntry>& zip_entries,
                                const std::string& name = "in.tessofigure") {
    write_file(out(name), testing::zip_archive(zip_entries));
    return out(name);
  }

  const std::string model_ =
      testing::glb({testing::json_chunk(testing::minimal_document()), testing::bin_chunk(36)});
  CommandHarness harness_;
};

TEST_F(FigurePackageTest, ExportWritesTheEntriesInOrderWithTheirMethodsAndDate) {
  add_figure("thumbnail.png");
  const auto destination = out("Sea Otter.TESSOFIGURE");
  EXPECT_THAT(export_to(destination), HoldsJson(destination.string()));
  // Method 8 is deflate and 0 is stored, so the model goes in uncompressed and the rest is
  // compressed. The date is the earliest a ZIP entry can carry and does not follow the fixture's
  // clock; the export time stands in provenance.json instead. Flag bits of 0 mean, among other
  // things, no encryption and no sizes put off until after the data.
  EXPECT_EQ(python_listing(destination), Json::parse(R"([
      ["manifest.json", 8, [1980, 1, 1, 0, 0, 0], 0],
      ["model.glb", 0, [1980, 1, 1, 0, 0, 0], 0],
      ["thumbnail.png", 8, [1980, 1, 1, 0, 0, 0], 0],
      ["provenance.json", 8, [1980, 1, 1, 0, 0, 0], 0]])"));
  // The text is compared exactly, so indentation and key order count. The top-level keys keep a
  // fixed order that is not alphabetical, while the display configuration comes out sorted: the
  // fixture gives scale first, the manifest has material_finish first.
  EXPECT_EQ(unzip_entry(destination, "manifest.json"), R"({
  "package_schema_version": 1,
  "name": "Sea Otter",
  "description": "Floats on its back.\nHolds hands.",
  "model": "model.glb",
  "thumbnail": "thumbnail.png",
  "reference": null,
  "provenance": "provenance.json",
  "model_sha256": ")" + sha256_of(model_) + R"(",
  "recommended_display_config": {
    "material_finish": "soft",
    "scale": 1.2
  }
})");
  // The time comes from the fixture's clock, noon plus 1 ms, and shows that the milliseconds are
  // padded to three digits: .001.
  EXPECT_EQ(unzip_entry(destination, "provenance.json"), R"({
  "exported_at": "2026-07-06T12:00:00.001Z",
  "exported_by": "Lumora3D",
  "model_sha256": ")" + sha256_of(model_) + R"(",
  "schema_version": 1,
  "source_file_name": "otter.glb",
  "verified_facts": [
    "glTF 2.0 structure checked",
    "model SHA-256 computed during export"
  ]
})");
  EXPECT_EQ(unzip_entry(destination, "model.glb"), model_);
  EXPECT_EQ(testing::file_names(out("")), std::vector<std::string>{"Sea Otter.TESSOFIGURE"});
  EXPECT_TRUE(harness_.sink().events().empty());
}

// The cover's bytes are those of the PNG sample and its name ends in .webp, so the name decides
// that it is left out. The provenance then moves up to index 2.
TEST_F(FigurePackageTest, ExportLeavesOutCoversThatAreNotPng) {
  add_figure("thumbnail.webp");
  ASSERT_TRUE(export_to(out("otter.tessofigure")).has_value());
  const Json listing = python_listing(out("otter.tessofigure"));
  ASSERT_EQ(listing.size(), 3u);
  EXPECT_EQ(listing[2][0], "provenance.json");
  EXPECT_EQ(Json::parse(unzip_entry(out("otter.tessofigure"), "manifest.json"))["thumbnail"], nullptr);
}

TEST_F(FigurePackageTest, ExportRefusals) {
  add_figure(std::nullopt);
  EXPECT_THAT(export_to(out("otter.zip")), FailsWith("Export destination must end in .tessofigure"));
  // The word without a dot is a file name and not an extension, so it is refused like a wrong one.
  EXPECT_THAT(export_to(out("tessofigure")), FailsWith("Export destination must end in .tessofigure"));
  EXPECT_THAT(harness_.call("export_custom_figure_package",
                            {{"id", "user-x"}, {"destinationPath", "/a.tessofigure"}}),
              FailsWith("Custom figure ID is malformed"));
  // A relative destination would land in whatever folder the program runs in.
  EXPECT_THAT(
      export_to("relative-otter.tessofigure"),
      FailsWith("invalid args for command `export_custom_figure_package`: `destinationPath` must be an "
                "absolute path, found a relative one"));
  EXPECT_FALSE(std::filesystem::exists("relative-otter.tessofigure"));
  // A destination folder that does not exist: nothing is left behind.
  EXPECT_FALSE(export_to(out("missing/otter.tessofigure")).has_value());
  EXPECT_FALSE(std::filesystem::exists(out("missing")));
  std::filesystem::remove(root() / kId / "model.glb");
  EXPECT_THAT(export_to(out("otter.tessofigure")),
              FailsWith(std::make_error_code(std::errc::no_such_file_or_directory).message()));
  EXPECT_TRUE(testing::file_names(out("")).empty());
}

TEST_F(FigurePackageTest, FigureTravelsThroughExportImportAndCommit) {
  add_figure("thumbnail.png");
  ASSERT_TRUE(export_to(out("Sea Otter.tessofigure")).has_value());
  // With the original folder gone, whatever the import and the commit bring back must have come
  // from the archive.
  std::filesystem::remove_all(root() / kId);

  const auto preview = import_from(out("Sea Otter.tessofigure"));
  ASSERT_TRUE(preview.has_value()) << preview.error();
  // The source is now the package the user picked, not the otter.glb of the exported record; the
  // suggested name and description come from the manifest.
  EXPECT_EQ((*preview)["sourceFileName"], "Sea Otter.tessofigure");
  EXPECT_EQ((*preview)["suggestedName"], "Sea Otter");
  EXPECT_EQ((*preview)["suggestedDescription"], "Floats on its back.\nHolds hands.");
  EXPECT_EQ((*preview)["suggestedDisplayConfig"], Json({{"material_finish", "soft"}, {"scale", 1.2}}));
  EXPECT_EQ((*preview)["sha256"], sha256_of(model_));
  EXPECT_EQ((*preview)["inspection"]["classification"], "ready");

  // The import stages the figure and answers with an operation id; this call commits it under that
  // id. The suggested values are passed back unchanged, so the new record can be compared with the
  // exported one.
  const auto record =
      harness_.call("save_custom_figure_metadata", {{"operationId", (*preview)["operationId"]},
                                                    {"name", (*preview)["suggestedName"]},
                                                    {"description", (*preview)["suggestedDescription"]},
                                                    {"displayConfig", (*preview)["suggestedDisplayConfig"]}});
  ASSERT_TRUE(record.has_value()) << record.error();
  const std::string id = (*record)["id"];
  EXPECT_EQ((*record)["name"], "Sea Otter");
  EXPECT_EQ((*record)["description"], "Floats on its back.\nHolds hands.");
  EXPECT_EQ((*record)["sha256"], sha256_of(model_));
  EXPECT_EQ((*record)["sourceFileName"], "Sea Otter.tessofigure");
  EXPECT_EQ((*record)["thumbnailFile"], "thumbnail.png");
  EXPECT_EQ(read_file(root() / id / "thumbnail.png"), kPng);
  EXPECT_EQ(read_file(root() / id / "model.glb"), model_);
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(root() / id))
    files.push_back(entry.path().filename());
  std::ranges::sort(files);
  // The package's manifest and provenance stay in the figure's folder beside the new figure.json.
  // The list is sorted first because directory order is not defined.
  EXPECT_EQ(files, (std::vector<std::string>{"figure.json", "manifest.json", "model.glb", "provenance.json",
                                             "thumbnail.png"}));
}

TEST_F(FigurePackageTest, MotionsTravelStoredAndNamedByTheManifest) {
  add_figure(std::nullopt);
  const std::string wave = testing::vrm_animation();
  write_file(out("Wave.vrma"), wave);
  const auto added =
      harness_.call("add_custom_figure_motion", {{"id", kId}, {"path", out("Wave.vrma").string()}});
  ASSERT_TRUE(added.has_value()) << added.error();
  const Json motion = (*added)["motions"][0];
  const std::string file = motion["file"];

  ASSERT_TRUE(export_to(out("otter.tessofigure")).has_value());
  // Without a cover the motion follows the model directly and comes before the provenance. Like
  // the model it is stored, method 0.
  EXPECT_EQ(python_listing(out("otter.tessofigure")), Json::parse(R"([
      ["manifest.json", 8, [1980, 1, 1, 0, 0, 0], 0],
      ["model.glb", 0, [1980, 1, 1, 0, 0, 0], 0],
      [")" + file + R"(", 0, [1980, 1, 1, 0, 0, 0], 0],
      ["provenance.json", 8, [1980, 1, 1, 0, 0, 0], 0]])"));
  const Json manifest = Json::parse(unzip_entry(out("otter.tessofigure"), "manifest.json"));
  // The manifest gives a motion's id, name, file and digest but not its size. The imported record
  // is compared further down with the full original entry, size included, so the import has to
  // take the size from the data it unpacks.
  EXPECT_EQ(
      manifest["motions"],
      Json::array({{{"id", motion["id"]}, {"name", "Wave"}, {"file", file}, {"sha256", sha256_of(wave)}}}));
  EXPECT_EQ(unzip_entry(out("otter.tessofigure"), file), wave);

  std::filesystem::remove_all(root() / kId);
  const auto preview = import_from(out("otter.tessofigure"));
  ASSERT_TRUE(preview.has_value()) << preview.error();
  const auto record =
      harness_.call("save_custom_figure_metadata", {{"operationId", (*preview)["operationId"]},
                                                    {"name", "Sea Otter"},
                                                    {"description", ""},
                                                    {"displayConfig", Json::object()}});
  ASSERT_TRUE(record.has_value()) << record.error();
  // Equality covers the ids too: the motion keeps its id and its file name in the new figure,
  // which is why the path can be asked for with the old motion id.
  EXPECT_EQ((*record)["motions"], (*added)["motions"]);
  const std::string id = (*record)["id"];
  EXPECT_EQ(read_file(root() / id / file), wave);
  EXPECT_THAT(harness_.call("get_custom_motion_path", {{"id", id}, {"motionId", motion["id"]}}),
              HoldsJson((root() / id / file).string()));
}

TEST_F(FigurePackageTest, ExportHashesEachMotionAndRefusesOneThatIsNoPlainFile) {
  add_figure(std::nullopt);
  write_file(out("Wave.vrma"), testing::vrm_animation());
  const auto added =
      harness_.call("add_custom_figure_motion", {{"id", kId}, {"path", out("Wave.vrma").string()}});
  ASSERT_TRUE(added.has_value()) << added.error();
  const std::string file = (*added)["motions"][0]["file"];
  const auto stored = root() / kId / file;

  // Changed since the record was written: the package names what it carries.
  const std::string changed = testing::vrm_animation(testing::vrm_animation_document(
      R"("hips":{"node":0},"rightUpperArm":{"node":1},"rightLowerArm":{"node":1})"));
  write_file(stored, changed);
  ASSERT_TRUE(export_to(out("changed.tessofigure")).has_value());
  // The record still holds the digest of the first file. Had the export copied that one, the
  // import below would fail its digest check; the digest of the bytes actually packed lets it
  // through.
  EXPECT_EQ(Json::parse(unzip_entry(out("changed.tessofigure"), "manifest.json"))["motions"][0]["sha256"],
            sha256_of(changed));
  EXPECT_TRUE(import_from(out("changed.tessofigure")).has_value());

  // A link in the motion's place would carry a file from outside the figure.
  write_file(out("secret.vrma"), changed);
  std::filesystem::remove(stored);
  // The link leads to a file with the content that was exported a moment ago, so the refusal is
  // due to the link and not to what it leads to.
  std::filesystem::create_symlink(out("secret.vrma"), stored);
  EXPECT_THAT(export_to(out("linked.tessofigure")), FailsWith("Motion file is not a regular file: " + file));
  EXPECT_FALSE(std::filesystem::exists(out("linked.tessofigure")));
}

TEST_F(FigurePackageTest, MotionsThatCannotBeAddedRefuseThePackage) {
  const std::string wave = testing::vrm_animation();
  // Starting at 10 keeps the number at two digits, so the last group of the id has its 12
  // characters: index 0 ends in a410 and index 8 in a418.
  const auto motion_id = [](int index) {
    return "1b4e28ba-2fa1-41d2-883f-0016d3cca4" + std::to_string(10 + index);
  };
  // A package with `count` waving motions, to be spoiled one way at a time.
  const auto with_motions = [&](int count, auto change) {
    Json manifest = manifest_json();
    auto list = entries(manifest);
    manifest["motions"] = Json::array();
    for (int i = 0; i < count; ++i) {
      const std::string file = "motions/" + motion_id(i) + ".vrma";
      manifest["motions"].push_back({{"id", motion_id(i)},
                                     {"name", "Wave " + std::to_string(i)},
                                     {"file", file},
                                     {"sha256", sha256_of(wave)}});
      // Motions go after the provenance, so list.back() is the last motion and pop_back() takes
      // its entry away while the manifest still names it. An export puts them before the
      // provenance; the case with eight motions shows that the import does not need that order.
      list.push_back({.name = file, .data = wave});
    }
    change(manifest, list);
    // The entry was filled before the motions were added and before the change was applied, so the
    // final manifest has to be written into it again.
    list[0].data = manifest.dump(2);
    return list;
  };
  const auto unchanged = [](Json&, std::vector<ZipEntry>&) {};
  const std::string first_file = "motions/" + motion_id(0) + ".vrma";
  // An empty error means that the import must succeed. Nine motions and the three base files make
  // 12 entries, within the 13 a package may have, so the limit on motions answers and not the
  // limit on entries. The motion above 16 MiB merely declares that size; its data stay small, so
  // the declared figure is enough for a refusal.
  const struct {
    const char* description;
    std::vector<ZipEntry> entries;
    std::string error;
  } cases[] = {
      {"eight motions", with_motions(8, unchanged), ""},
      {"an entry the manifest does not name",
       with_motions(1, [](Json& m, auto&) { m["motions"] = Json::array(); }),
       "Package manifest does not name the entry " + first_file},
      {"a named motion without its entry", with_motions(1, [](Json&, auto& list) { list.pop_back(); }),
       "Package manifest references missing " + first_file},
      {"a motion file elsewhere",
       with_motions(1, [](Json& m, auto&) { m["motions"][0]["file"] = "model.glb"; }),
       "Package manifest contains an unsupported file mapping"},
      {"a motion outside the motions' naming",
       with_motions(1,
                    [&](Json&, auto& list) { list.push_back({.name = "motions/wave.vrma", .data = wave}); }),
       "Package entry is not allowed: motions/wave.vrma"},
      // One motion, one name: identifiers are written as the store draws them.
      {"a motion by an upper-case identifier",
       with_motions(1,
                    [&](Json&, auto& list) {
                      list.push_back(
                          {.name = "motions/1B4E28BA-2FA1-41D2-883F-0016D3CCA427.vrma", .data = wave});
                    }),
       "Package entry is not allowed: motions/1B4E28BA-2FA1-41D2-883F-0016D3CCA427.vrma"},
      {"a motion named twice",
       with_motions(1, [](Json& m, auto&) { m["motions"].push_back(m["motions"][0]); }),
       "Package manifest names a motion twice: " + first_file},
      {"a blank motion name", with_motions(1, [](Json& m, auto&) { m["motions"][0]["name"] = " "; }),
       "Motion name is required"},
      {"nine motions", with_motions(9, unchanged), kTooManyMotions},
      {"a motion above 16 MiB",
       with_motions(1, [](Json&, auto& list) { list.back().declared_size = kMaxMotionBytes + 1; }),
       kMotionTooLarge},
      {"a motion that is not a VRM animation",
       with_motions(1,
                    [&](Json& m, auto& list) {
                      // The digest is changed along with the data. Otherwise the mismatch would be
                      // a second reason for refusal, and the case would not show that the kind of
                      // file is checked.
                      list.back().data = model_;
                      m["motions"][0]["sha256"] = sha256_of(model_);
                    }),
       kNotAMotion},
      {"a motion of no humanoid bone",
       with_motions(1,
                    [&](Json& m, auto& list) {
                      list.back().data = testing::vrm_animation(testing::vrm_animation_document(""));
                      m["motions"][0]["sha256"] = sha256_of(list.back().data);
                    }),
       kMotionMovesNothing},
      {"a motion of another digest",
       with_motions(1, [&](Json& m, auto&) { m["motions"][0]["sha256"] = sha256_of("other"); }),
       "Packaged motion failed SHA-256 validation: " + first_file},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.description);
    const auto result = import_from(package(row.entries));
    if (row.error.empty()) {
      ASSERT_TRUE(result.has_value()) << result.error();
      // An accepted import stays staged until it is committed or cancelled, so it is cancelled
      // here to let the check for an empty staging folder hold for this case as well.
      harness_.call("cancel_custom_model_import", {{"operationId", (*result)["operationId"]}});
    } else {
      EXPECT_THAT(result, FailsWith(row.error));
    }
    EXPECT_EQ(staging_entries(), std::vector<std::string>{});
  }
}

TEST_F(FigurePackageTest, DigestIsComparedInEitherCase) {
  Json manifest = manifest_json();
  std::string upper = sha256_of(model_);
  // The cast matters because toupper is undefined for a negative char; the digits of the digest
  // stay as they are and a to f change.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  manifest["model_sha256"] = upper;
  const auto preview = import_from(package(entries(manifest)));
  ASSERT_TRUE(preview.has_value()) << preview.error();
  EXPECT_EQ((*preview)["sha256"], sha256_of(model_));
}

TEST_F(FigurePackageTest, ImportRefusalsLeaveNothingBehind) {
  const auto with_manifest = [&](auto change) {
    Json manifest = manifest_json();
    change(manifest);
    return entries(manifest);
  };
  const auto with_entry = [&](ZipEntry extra) {
    auto list = entries(manifest_json());
    list.push_back(std::move(extra));
    return list;
  };
  // The names run from a to n, one entry more than the 13 allowed. None of them is a permitted
  // name either, so the expected message also shows that the count is checked before the names.
  const auto fourteen_entries = [] {
    std::vector<ZipEntry> list;
    for (char name = 'a'; name < 'a' + 14; ++name) list.push_back({.name = std::string(1, name)});
    return list;
  };
  // Changes the declared size alone and leaves the data small, so the refusal rests on the
  // archive's own statement. The case of 225 MiB breaks both the 220 MiB total and the 200 MiB
  // model limit and shows that the total is checked first; 200 MiB and one byte stays under the
  // total and reaches the model's limit.
  const auto declared = [&](const char* name, uint32_t size) {
    auto list = entries(manifest_json());
    for (auto& entry : list) {
      if (entry.name == name) entry.declared_size = size;
    }
    return list;
  };
  // The cases also fix which check answers first, so moving a check in the import can change an
  // expected message. The deep nesting is 300,000 brackets, and the parser stops at column 513,
  // the first bracket past 512 levels. The digest of 63 digits has lost its first one and is
  // refused like a wrong digest, without a message of its own.
  const struct {
    const char* description;
    // Mode 0120777 is a Unix symbolic link, held in the upper 16 bits of the external attributes.
    // Those bits have that meaning when the creator system is Unix, so the same value with creator
    // 0 is accepted. The manifest that declares 1000 bytes unpacks to more than 1 MiB, so the
    // limit must also be kept on the bytes that come out.
    std::vector<ZipEntry> entries;
    // Compared as a beginning, so a parser's message can go on with its own details. Empty means
    // that the package is accepted, and the import is then cancelled.
    std::string error;
  } cases[] = {
      {"empty archive", {}, "Package entry count is outside the allowed range"},
      {"fourteen entries: five files and eight motions at most", fourteen_entries(),
       "Package entry count is outside the allowed range"},
      {"model in a folder", with_entry({.name = "dir/model.glb", .data = "x"}),
       "Package entry is not allowed: dir/model.glb"},
      {"capital M", with_entry({.name = "Model.glb", .data = "x"}),
       "Package entry is not allowed: Model.glb"},
      {"two models", with_entry({.name = "model.glb", .data = "x"}),
       "Package contains a duplicate entry: model.glb"},
      {"an entry compressed with bzip2", with_entry({.name = "thumbnail.png", .data = kPng, .method = 12}),
       "Package entry uses an unsupported compression method: thumbnail.png"},
      {"symbolic link",
       with_entry({.name = "reference.png", .data = "/etc/passwd", .external_attributes = 0120777u << 16}),
       "Package links are not allowed"},
      {"link bits from a non-Unix creator are not a link",
       with_entry({.name = "thumbnail.png",
                   .data = kPng,
                   .creator_system = 0,
                   .external_attributes = 0120777u << 16}),
       ""},
      {"expanded size above 220 MiB", declared("model.glb", 225u << 20),
       "Package exceeds the 220 MiB expanded-size limit"},
      {"model above 200 MiB", declared("model.glb", (200u << 20) + 1),
       "Packaged model exceeds the 200 MiB model limit"},
      {"manifest above 1 MiB", declared("manifest.json", (1u << 20) + 1),
       "manifest.json exceeds the 1 MiB JSON limit"},
      {"image above 5 MiB",
       with_entry({.name = "thumbnail.png", .data = kPng, .declared_size = (5u << 20) + 1}),
       "thumbnail.png exceeds the 5 MiB image limit"},
      {"more data than the limit, whatever is declared",
       {{.name = "manifest.json",
         .data = manifest_json().dump() + std::string((1u << 20) + 10, ' '),
         .deflate = true,
         .declared_size = 1000},
        {.name = "model.glb", .data = model_}},
       "Package entry exceeds its expanded-size limit"},
      {"no manifest",
       {{.name = "model.glb", .data = model_}},
       "Package must contain manifest.json and model.glb"},
      {"manifest not JSON",
       {{.name = "manifest.json", .data = "{"}, {.name = "model.glb", .data = model_}},
       "parse error"},
      {"manifest nested too deeply to copy safely",
       {{.name = "manifest.json", .data = std::string(300000, '[') + std::string(300000, ']')},
        {.name = "model.glb", .data = model_}},
       "syntax error at line 1, column 513: nesting deeper than 512 levels"},
      {"schema version 2", with_manifest([](Json& m) { m["package_schema_version"] = 2; }),
       "Unsupported package schema version 2"},
      {"schema version as text", with_manifest([](Json& m) { m["package_schema_version"] = "1"; }),
       "Package manifest: `package_schema_version` must be a non-negative integer, found a string"},
      {"no digest", with_manifest([](Json& m) { m.erase("model_sha256"); }),
       "Package manifest: `model_sha256` is missing"},
      {"blank name", with_manifest([](Json& m) { m["name"] = "  "; }), "Name is required"},
      {"description with a tab", with_manifest([](Json& m) { m["description"] = "a\tb"; }),
       "Description contains unsupported control characters"},
      {"configuration not an object",
       with_manifest([](Json& m) { m["recommended_display_config"] = Json::array(); }),
       "Display configuration must be a JSON object"},
      {"thumbnail mapped to another file", with_manifest([](Json& m) { m["thumbnail"] = "cover.png"; }),
       "Package manifest contains an unsupported file mapping"},
      {"model mapped to another file", with_manifest([](Json& m) { m["model"] = "figure.glb"; }),
       "Package manifest contains an unsupported file mapping"},
      {"thumbnail named but absent", with_manifest([](Json& m) { m["thumbnail"] = "thumbnail.png"; }),
       "Package manifest references missing thumbnail.png"},
      {"digest of 63 digits",
       with_manifest([&](Json& m) { m["model_sha256"] = sha256_of(model_).substr(1); }),
       "Packaged model failed SHA-256 validation"},
      {"digest of another file", with_manifest([&](Json& m) { m["model_sha256"] = sha256_of("other"); }),
       "Packaged model failed SHA-256 validation"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.description);
    const auto result = import_from(package(row.entries));
    if (row.error.empty()) {
      ASSERT_TRUE(result.has_value()) << result.error();
      harness_.call("cancel_custom_model_import", {{"operationId", (*result)["operationId"]}});
    } else {
      EXPECT_THAT(result, FailsStartingWith(row.error));
    }
    // A refusal can come before the staging folder has been created, and listing a folder that is
    // not there would throw.
    if (std::filesystem::exists(root() / ".staging")) {
      EXPECT_EQ(staging_entries(), std::vector<std::string>{});
    }
  }
}

// Peak memory of this process so far, in KiB.
long peak_memory_kib() {
  // On Linux ru_maxrss is the highest resident size so far, in KiB. It never falls, so the
  // difference between two readings is the growth of the peak and not the memory in use.
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Three hundred thousand entries (ZIP64), well under the size cap: reading that directory took hundreds
// of megabytes before its count was checked.
TEST_F(FigurePackageTest, AHugeDirectoryIsRefusedByItsDeclaredCountBeforeItIsRead) {
  const auto path = out("many.tessofigure");
  // 300,000 is more than the 65,535 entries the classic end record can state, so the count stands
  // in the ZIP64 record. The archive is built before the first reading, so the memory spent on
  // building it is already part of the peak, and the 64 MiB allowed below is for growth beyond
  // that.
  write_file(path, testing::zip_archive(std::vector<ZipEntry>(300000, ZipEntry{.name = "x"})));
  const long before = peak_memory_kib();
  EXPECT_THAT(import_from(path), FailsWith("Package entry count is outside the allowed range"));
  EXPECT_LT(peak_memory_kib() - before, 64 * 1024);
}

TEST_F(FigurePackageTest, APackageEndingInTheZip64RecordsImports) {
  // Three small entries do not need ZIP64, but a writer may add its end records anyway. The count
  // must then be read from them correctly, and the model is read back from staging to show that
  // its data were found.
  write_file(out("zip64.tessofigure"), testing::zip_archive(entries(manifest_json()), /*zip64_end=*/true));
  const auto preview = import_from(out("zip64.tessofigure"));
  ASSERT_TRUE(preview.has_value()) << preview.error();
  EXPECT_EQ(read_file((*preview)["stagingModelPath"].get<std::string>()), model_);
}

TEST_F(FigurePackageTest, UnimportableModelInsideIsRefused) {
  Json manifest = manifest_json();
  const std::string broken =
      testing::glb({testing::json_chunk(R"({"asset":{"version":"2.0"},"meshes":[{}]})")});
  // The digest is made to fit the broken model, so the package passes that check and the model's
  // own inspection refuses it. Its message follows a prefix that says the fault lies inside the
  // package.
  manifest["model_sha256"] = sha256_of(broken);
  auto list = entries(manifest);
  list[1].data = broken;
  EXPECT_THAT(import_from(package(list)),
              FailsWith("Packaged GLB is not importable: GLB contains no scenes"));
  EXPECT_EQ(staging_entries(), std::vector<std::string>{});
}

TEST_F(FigurePackageTest, FilesThatAreNotPackages) {
  write_file(out("notes.tessofigure"), "just some text, not an archive");
  std::filesystem::create_directories(out("folder.tessofigure"));
  add_figure(std::nullopt);
  ASSERT_TRUE(export_to(out("whole.tessofigure")).has_value());
  const std::string whole = read_file(out("whole.tessofigure"));
  // A ZIP reader starts from the end record, which lies at the tail of the file. Half a package
  // has lost it, so the answer is the same as for plain text, although the first bytes are those
  // of a real archive.
  write_file(out("truncated.tessofigure"), whole.substr(0, whole.size() / 2));

  // There is no otter.zip on disk, so the message shows that the extension is checked before the
  // file is looked for. With the right extension, the missing file below gives the system's
  // message instead.
  EXPECT_THAT(import_from(out("otter.zip")), FailsWith("Select a .tessofigure file"));
  EXPECT_THAT(import_from(out("missing.tessofigure")),
              FailsWith(std::make_error_code(std::errc::no_such_file_or_directory).message()));
  EXPECT_THAT(import_from(out("folder.tessofigure")),
              FailsWith("Package is missing or exceeds the 230 MiB package limit"));
  EXPECT_THAT(import_from(out("notes.tessofigure")), FailsWith("Not a zip archive"));
  EXPECT_THAT(import_from(out("truncated.tessofigure")), FailsWith("Not a zip archive"));
}

}  // namespace
}  // namespace lumora::custom_figures
