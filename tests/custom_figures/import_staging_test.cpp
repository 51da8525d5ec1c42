// Staged import of a user's GLB: the source check, the staged copy and its facts, the commit into the
// store and the cancel.
#include "commands/custom_figures/import_staging.hpp"

#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <regex>
#include <thread>

#include <gtest/gtest.h>

#include "commands/custom_figures/figure_commands.hpp"
#include "commands/custom_figures/glb_check.hpp"
#include "harness/command_harness.hpp"
#include "harness/glb_writer.hpp"
#include "harness/owner_process.hpp"
#include "harness/sha256sum.hpp"

namespace lumora::custom_figures {
namespace {
using testing::CommandHarness;
using testing::FailsStartingWith;
using testing::FailsWith;
using testing::file_names;
using testing::HoldsJson;
using testing::read_file;
using testing::sha256sum;
using testing::write_file;

// Puts `replacement` in place of `path` as soon as anything opens `path`: what another program can do
// to a file between a check and a second opening by name.
class SwapOnOpen {
 public:
  // Members initialise in declaration order, so the watch exists and `swapped_` is false before
  // the thread starts. An opening made right after construction is therefore not missed. `path` is
  // moved into the thread only after `watch_` has used it.
  SwapOnOpen(std::filesystem::path path, std::filesystem::path replacement)
      : inotify_(::inotify_init1(IN_CLOEXEC)),
        watch_(::inotify_add_watch(inotify_, path.c_str(), IN_OPEN | IN_ONESHOT)),
        thread_([this, path = std::move(path), replacement = std::move(replacement)] {
          pollfd wanted{.fd = inotify_, .events = POLLIN, .revents = 0};
          if (::poll(&wanted, 1, 30000) == 1) {
            // A rename changes what the name points to, not the file already open: a reader
            // holding the descriptor goes on reading the first file, while a new opening by name
            // gets the replacement.
            std::filesystem::rename(replacement, path);
            swapped_ = true;
          }
        }) {}
  // The thread captures `this` and the descriptor is closed by the destructor, so a copy would
  // leave two owners of one descriptor.
  SwapOnOpen(const SwapOnOpen&) = delete;
  SwapOnOpen& operator=(const SwapOnOpen&) = delete;
  ~SwapOnOpen() {
    // The thread must be joined before the descriptor is closed, because it may still be polling
    // it. `swapped()` may have joined it already, hence the check. If nothing opened the file,
    // this waits out the rest of the 30 s.
    if (thread_.joinable()) thread_.join();
    ::close(inotify_);
  }
  // Both system calls report failure as -1. Without a working watch the swap would not happen, so
  // a test asserts this before it relies on the object.
  [[nodiscard]] bool ready() const { return inotify_ >= 0 && watch_ >= 0; }
  // Waits until the swap was made (or 30 s passed without an opening); whether it was.
  [[nodiscard]] bool swapped() {
    // The join is also what makes reading `swapped_` sound: it is a plain bool written by the
    // other thread. Call this once at most, since joining a thread that is no longer joinable
    // throws.
    thread_.join();
    return swapped_;
  }

 private:
  int inotify_;
  int watch_;
  bool swapped_ = false;
  // Declared last so that the thread starts after the other members it uses have been set.
  std::thread thread_;
};

// GoogleTest builds a new fixture object for each test, so each one starts with its own
// `harness_`; the helpers below run commands through it and look at the folders it hands out.
class ImportStagingTest : public ::testing::Test {
 protected:
  std::filesystem::path root() const { return harness_.app_data_dir() / "custom-models"; }
  // Writes a GLB made of the given JSON document and a 36-byte binary chunk. Passing another
  // document is how a test gets a model with chosen defects; the name, extension included, is used
  // as given.
  std::filesystem::path source(const std::string& name,
                               const std::string& document = testing::minimal_document()) {
    const auto path = harness_.resource_dir() / "incoming" / name;
    write_file(path, testing::glb({testing::json_chunk(document), testing::bin_chunk(36)}));
    return path;
  }
  // Uses EXPECT rather than ASSERT because a fatal assertion can't be used in a function that
  // returns a value. On failure the test is marked failed and the caller gets a null Json.
  Json import(const std::filesystem::path& path) {
    auto preview = harness_.call("import_custom_model", {{"sourcePath", path.string()}});
    EXPECT_TRUE(preview.has_value()) << preview.error();
    return preview.value_or(Json());
  }
  // Returns the raw result so that callers can match refusals as well as success. The spaces
  // around the description are deliberate: the commit test expects "Floats." back.
  Result<Json> commit(const std::string& operation_id, const std::string& name = "Sea Otter") {
    return harness_.call("save_custom_figure_metadata", {{"operationId", operation_id},
                                                         {"name", name},
                                                         {"description", " Floats. "},
                                                         {"displayConfig", {{"scale", 1.1}}}});
  }
  // Counts every event in the sink, whatever its kind. An expected count of 1 after an import and
  // a commit thus also says that the import itself sent nothing.
  size_t change_events() const { return harness_.sink().events().size(); }

  CommandHarness harness_;
};

TEST_F(ImportStagingTest, ExtensionIsCheckedBeforeThePathIsTouched) {
  // None of these paths exists, so the error tells how far the call got: the extension message
  // means the name alone was refused, the system's "no such file" message means the name passed
  // and the path was then looked up. Case does not matter in the extension, but a name that is
  // nothing except ".glb" has no extension and is refused.
  const struct {
    std::string path;
    std::string error;
  } cases[] = {
      {"/nowhere/figure.gltf", "Select a .glb or .vrm file"},
      {"/nowhere/figure", "Select a .glb or .vrm file"},
      {"/nowhere/.glb", "Select a .glb or .vrm file"},
      {"/nowhere/.vrm", "Select a .glb or .vrm file"},
      {"/nowhere/figure.glb.bak", "Select a .glb or .vrm file"},
      {"/nowhere/wave.vrma", "Select a .glb or .vrm file"},
      {"/nowhere/FIGURE.GLB", std::make_error_code(std::errc::no_such_file_or_directory).message()},
      {"/nowhere/figure.GlB", std::make_error_code(std::errc::no_such_file_or_directory).message()},
      {"/nowhere/Avatar.VRM", std::make_error_code(std::errc::no_such_file_or_directory).message()},
      {"/nowhere/avatar.vRm", std::make_error_code(std::errc::no_such_file_or_directory).message()},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.path);
    EXPECT_THAT(harness_.call("inspect_custom_model_source", {{"sourcePath", row.path}}),
                FailsWith(row.error));
    EXPECT_THAT(harness_.call("import_custom_model", {{"sourcePath", row.path}}), FailsWith(row.error));
  }
  // Neither kind of failure may create even the application's data folder.
  EXPECT_FALSE(std::filesystem::exists(harness_.app_data_dir()));
}

TEST_F(ImportStagingTest, InspectionOfTheSourceIsReturnedAsIs) {
  const auto path = source("otter.Glb");
  EXPECT_THAT(harness_.call("inspect_custom_model_source", {{"sourcePath", path.string()}}),
              HoldsJson(inspect_glb(path)->to_json()));
}

TEST_F(ImportStagingTest, ImportStagesACheckedCopyAndDescribesIt) {
  const auto path = source("Sea Otter.glb");
  const Json preview = import(path);
  const std::string operation_id = preview["operationId"];
  const auto staging = root() / ".staging" / operation_id;
  // The pattern accepts lower-case hex only, with the version digit 4 opening the third group and
  // one of 8, 9, a or b opening the fourth.
  const std::regex uuid_v4("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  EXPECT_TRUE(std::regex_match(operation_id, uuid_v4)) << operation_id;
  // The proposed ID is a UUID behind a five-character prefix, which `substr(5)` cuts off.
  EXPECT_TRUE(std::regex_match(preview["proposedId"].get<std::string>().substr(5), uuid_v4));
  EXPECT_EQ(file_names(staging), (std::vector<std::string>{"model.glb", "prepared.json"}));
  EXPECT_EQ(read_file(staging / "model.glb"), read_file(path));

  const Json expected_preview = {
      {"operationId", operation_id},       {"proposedId", preview["proposedId"]},
      {"sourceFileName", "Sea Otter.glb"}, {"stagingModelPath", (staging / "model.glb").string()},
      {"sha256", sha256sum(path)},         {"inspection", inspect_glb(path)->to_json()},
      {"suggestedName", nullptr},          {"suggestedDescription", nullptr},
      {"suggestedDisplayConfig", nullptr}};
  // Comparing the serialized text makes the match exact: an extra member, a missing one, or a null
  // left out instead of written would all fail.
  EXPECT_EQ(preview.dump(), expected_preview.dump());
  const Json prepared = Json::parse(read_file(staging / "prepared.json"));
  EXPECT_EQ(prepared["sha256"], sha256sum(path));
  EXPECT_EQ(prepared["bytes"], std::filesystem::file_size(path));
  EXPECT_EQ(prepared["packageThumbnailFile"], nullptr);
}

TEST_F(ImportStagingTest, WarningSourceIsStaged) {
  // Just above 80 MiB: a real header declaring the size, a binary chunk filling the rest.
  const uint64_t size = 83886080 + 4;
  // `head` is a complete small GLB, so the length in its header covers only itself. That field is
  // overwritten below once the final size is known.
  const std::string head = testing::glb({testing::json_chunk(testing::minimal_document())});
  std::string file = head;
  // The chunk length excludes the chunk's own 8 bytes of length and type. With those 8 and `head`
  // added back, the file comes to exactly 83886084 bytes, which is 4 above the 83886080 of the 80
  // MiB limit and still a multiple of 4.
  testing::append_u32(file, static_cast<uint32_t>(size - head.size() - 8));
  testing::append_u32(file, testing::kBinChunk);
  std::string declared;
  testing::append_u32(declared, static_cast<uint32_t>(size));
  // The total length is the third 32-bit word of the GLB header, hence 4 bytes at offset 8.
  file.replace(8, 4, declared);
  const auto path = harness_.resource_dir() / "big.glb";
  write_file(path, file);
  // Growing the file fills the rest with zero bytes, so the binary chunk gets its declared length
  // without an 80 MiB string being built in memory.
  std::filesystem::resize_file(path, size);
  const Json preview = import(path);
  EXPECT_EQ(preview["inspection"]["classification"], "warning");
  EXPECT_EQ(preview["inspection"]["warnings"], Json::array({"File is above the recommended 80 MiB range"}));
  EXPECT_EQ(preview["sha256"], sha256sum(path));
}

TEST_F(ImportStagingTest, UnimportableSourceLeavesNothing) {
  // This document has the right version, a scene and a mesh, so the required extension is the one
  // thing left to refuse.
  const auto path = source("variants.glb", R"({"asset":{"version":"2.0"},"scenes":[{}],"meshes":[{}],
                                               "extensionsRequired":["KHR_materials_variants"]})");
  EXPECT_THAT(harness_.call("import_custom_model", {{"sourcePath", path.string()}}),
              FailsWith("The selected GLB cannot be imported: Unsupported required extensions: "
                        "KHR_materials_variants"));
  // Several defects at once: the messages are joined with "; " and their order is part of the
  // expectation.
  const auto broken = source("broken.glb", R"({"asset":{}})");
  EXPECT_THAT(harness_.call("import_custom_model", {{"sourcePath", broken.string()}}),
              FailsWith("The selected GLB cannot be imported: Expected asset.version 2.0, received missing; "
                        "GLB contains no scenes; GLB contains no meshes"));
  EXPECT_EQ(file_names(root() / ".staging"), std::vector<std::string>{});
}

// The source is opened once: swapped for another figure the moment it is opened, the import still
// stores what it opened. (Opened again by name for the copy, it used to store the other file.)
TEST_F(ImportStagingTest, WhatIsStoredIsTheFileThatWasOpened) {
  // A document that takes a while to read, so that a second opening by name would come after the swap.
  std::string extras = "[0";
  // The text grows to 400,002 characters: "[0" and then 200,000 times ",0". The closing bracket is
  // added with the end of the document.
  for (int i = 0; i < 200000; ++i) extras += ",0";
  const auto path = source(
      "otter.glb", R"({"asset":{"version":"2.0"},"scenes":[{}],"meshes":[{}],"extras":)" + extras + "]}");
  // Must be read before the watch is set. The watch fires once, on any opening, so reading the
  // file later would use it up and swap the file before the import began.
  const std::string opened = read_file(path);
  const auto other = source("other.glb", testing::minimal_document());
  SwapOnOpen swap(path, other);
  ASSERT_TRUE(swap.ready());
  const Json preview = import(path);
  // Checked before the contents: had no swap taken place, equal bytes would prove nothing.
  ASSERT_TRUE(swap.swapped());
  const std::filesystem::path staged = preview["stagingModelPath"].get<std::string>();
  EXPECT_EQ(read_file(staged), opened);
  // The hash is compared with that of the staged copy, since `path` now names the other figure.
  EXPECT_EQ(preview["sha256"], sha256sum(staged));
}

TEST_F(ImportStagingTest, SourcesThatAreNotFilesAreRefusedWithoutBlocking) {
  const auto pipe = harness_.resource_dir() / "pipe.glb";
  // Opening a pipe for reading normally blocks until a writer appears, and here none ever does, so
  // a careless opening would hang the test.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const auto device = harness_.resource_dir() / "zero.glb";
  // The link's own name passes the extension check, while its target is a device that never
  // reaches an end of file. The refusal has to come from the file's type, before any attempt to
  // read it whole.
  std::filesystem::create_symlink("/dev/zero", device);
  for (const auto& path : {pipe, device}) {
    SCOPED_TRACE(path.filename());
    EXPECT_THAT(harness_.call("inspect_custom_model_source", {{"sourcePath", path.string()}}),
                FailsWith("Selected path is not a file"));
    EXPECT_THAT(harness_.call("import_custom_model", {{"sourcePath", path.string()}}),
                FailsWith("Selected path is not a file"));
  }
  EXPECT_EQ(file_names(root() / ".staging"), std::vector<std::string>{});
}

TEST_F(ImportStagingTest, CommitMovesTheStagedFolderIntoTheStore) {
  const Json preview = import(source("otter.glb"));
  // The ID proposed at import is the one the saved figure keeps, both in its record and as its
  // folder name in the store.
  const std::string id = preview["proposedId"];
  const auto result = commit(preview["operationId"]);
  ASSERT_TRUE(result.has_value()) << result.error();
  EXPECT_EQ((*result)["id"], id);
  EXPECT_EQ((*result)["name"], "Sea Otter");
  EXPECT_EQ((*result)["description"], "Floats.");
  EXPECT_EQ((*result)["sourceFileName"], "otter.glb");
  EXPECT_EQ((*result)["sha256"], preview["sha256"]);
  EXPECT_EQ((*result)["displayConfig"], Json({{"scale", 1.1}}));
  EXPECT_EQ((*result)["thumbnailFile"], nullptr);
  // `prepared.json` does not reach the store; `figure.json` stands beside the model instead.
  EXPECT_EQ(file_names(root() / id), (std::vector<std::string>{"figure.json", "model.glb"}));
  EXPECT_EQ(file_names(root() / ".staging"), std::vector<std::string>{});
  EXPECT_EQ(change_events(), 1u);
  EXPECT_THAT(harness_.call("list_custom_figures"), HoldsJson(Json::array({*result})));

  // The operation is spent.
  EXPECT_THAT(commit(preview["operationId"]),
              FailsWith(std::make_error_code(std::errc::no_such_file_or_directory).message()));
  // Still the one event of the first commit: a refused commit announces nothing.
  EXPECT_EQ(change_events(), 1u);
}

// A VRM avatar is a GLB by another name: stored as any model is, its own name kept for the record.
TEST_F(ImportStagingTest, AVrmIsStoredAsModelGlbUnderItsOwnName) {
  // The content is the same minimal GLB as elsewhere; only the name makes it a VRM. The space and
  // the upper-case extension must survive in `sourceFileName`, while the stored file is called
  // `model.glb`.
  const Json preview = import(source("Lumi Avatar.VRM"));
  const auto staging = root() / ".staging" / preview["operationId"].get<std::string>();
  EXPECT_EQ(preview["sourceFileName"], "Lumi Avatar.VRM");
  EXPECT_EQ(preview["stagingModelPath"], (staging / "model.glb").string());
  EXPECT_EQ(file_names(staging), (std::vector<std::string>{"model.glb", "prepared.json"}));
  const auto result = commit(preview["operationId"]);
  ASSERT_TRUE(result.has_value()) << result.error();
  EXPECT_EQ((*result)["sourceFileName"], "Lumi Avatar.VRM");
  EXPECT_EQ(file_names(root() / preview["proposedId"].get<std::string>()),
            (std::vector<std::string>{"figure.json", "model.glb"}));
}

TEST_F(ImportStagingTest, CommitRefusals) {
  // One import serves all the cases below, so each refusal must leave the staged folder usable for
  // the next.
  const Json preview = import(source("otter.glb"));
  const std::string operation_id = preview["operationId"];
  const auto staging = root() / ".staging" / operation_id;

  // A name of spaces alone counts as empty.
  EXPECT_THAT(commit(operation_id, "   "), FailsWith("Name is required"));
  EXPECT_THAT(commit("abc"), FailsWith("Import operation ID is malformed"));
  // Another spelling of the identifier names another folder here.
  std::string upper = operation_id;
  // The cast to unsigned char is needed because `std::toupper` is undefined for negative values
  // other than EOF.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_THAT(commit(upper), FailsWith(std::make_error_code(std::errc::no_such_file_or_directory).message()));

  Json prepared = Json::parse(read_file(staging / "prepared.json"));
  // Kept untouched so that each case starts from valid metadata and has a single thing wrong with
  // it.
  const Json original = prepared;
  // The ID recorded in the file must equal the requested one exactly; a difference in case alone
  // is a mismatch.
  prepared["operationId"] = upper;
  write_file(staging / "prepared.json", prepared.dump());
  EXPECT_THAT(commit(operation_id), FailsWith("Prepared import metadata does not match the operation"));
  prepared = original;
  prepared["bytes"] = -1;
  write_file(staging / "prepared.json", prepared.dump());
  EXPECT_THAT(
      commit(operation_id),
      FailsWith("Prepared import metadata: `bytes` must be a non-negative integer, found the number -1"));
  prepared = original;
  prepared.erase("inspection");
  write_file(staging / "prepared.json", prepared.dump());
  EXPECT_THAT(commit(operation_id), FailsWith("Prepared import metadata: `inspection` is missing"));

  write_file(staging / "prepared.json", original.dump());
  // An empty folder with the proposed ID is enough to block the commit, so nothing already in the
  // store is replaced.
  std::filesystem::create_directories(root() / original["proposedId"].get<std::string>());
  EXPECT_THAT(commit(operation_id), FailsWith("A custom figure with this ID already exists"));

  // After all the refusals the import is still whole, and no change was announced.
  EXPECT_EQ(file_names(staging), (std::vector<std::string>{"model.glb", "prepared.json"}));
  EXPECT_EQ(change_events(), 0u);
}

// An import kept by a running process (another copy of the program) is that process's: this one can
// neither save nor cancel it. Once that process is gone, the next one finishes it, as lumora3d-cmd does.
TEST_F(ImportStagingTest, AnImportKeptByARunningProcessIsLeftToIt) {
  const auto path = source("otter.glb");
  testing::OwnerProcess other(harness_.app_data_dir(), {"import=" + path.string()});
  // Listed straight after construction, so the test relies on the other process having staged its
  // import by then. The assertion guards `front()` below, and the folder's name serves as the
  // operation ID.
  const auto staged = file_names(root() / ".staging");
  ASSERT_EQ(staged.size(), 1u);
  const std::string operation_id = staged.front();
  constexpr const char* kInUse = "The import is in use by another running Lumora3D";
  EXPECT_THAT(commit(operation_id), FailsWith(kInUse));
  EXPECT_THAT(harness_.call("cancel_custom_model_import", {{"operationId", operation_id}}),
              FailsWith(kInUse));

  // Ending the owner is all that changes between the refused commit and the accepted one: the same
  // operation ID is used and nothing is imported again.
  other.kill();
  const auto saved = commit(operation_id);
  ASSERT_TRUE(saved.has_value()) << saved.error();
  EXPECT_EQ(file_names(root() / ".staging"), std::vector<std::string>{});
  EXPECT_THAT(harness_.call("list_custom_figures"), HoldsJson(Json::array({*saved})));
}

TEST_F(ImportStagingTest, Cancel) {
  const Json preview = import(source("otter.glb"));
  EXPECT_THAT(harness_.call("cancel_custom_model_import", {{"operationId", "abc"}}),
              FailsWith("Import operation ID is malformed"));
  // A well-formed ID with no import behind it is answered like a successful cancel, so cancelling
  // twice does no harm. Only a malformed ID is an error.
  EXPECT_THAT(
      harness_.call("cancel_custom_model_import", {{"operationId", "0f8fad5b-d9cb-469f-a165-70867728950e"}}),
      HoldsJson(nullptr));
  EXPECT_THAT(harness_.call("cancel_custom_model_import", {{"operationId", preview["operationId"]}}),
              HoldsJson(nullptr));
  EXPECT_EQ(file_names(root() / ".staging"), std::vector<std::string>{});
  // The import never reached the store, so dropping it is no change to the list of figures.
  EXPECT_EQ(change_events(), 0u);
}

}  // namespace
}  // namespace lumora::custom_figures
