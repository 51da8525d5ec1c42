// lumora3d-cmd runs commands through the same registry: result on stdout and exit 0, error text on
// stderr and exit 1, directories from LUMORA_APP_DATA_DIR and LUMORA_RESOURCE_DIR.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "harness/temp_dir.hpp"
#include "harness/tls_asset_server.hpp"
#include "support/json.hpp"

// Starts the built tool as a child process and checks what a user would see: exit code, both
// output streams and the files left behind. The fixture's run() builds the environment, spawns the
// tool with its output sent to files, waits for it to end and returns an Outcome. Each test has
// its own temporary folder, and successive runs within a test share it, so settings saved by one
// run can be loaded by the next. run() copies the inherited environment from the variable declared
// here.
extern char** environ;

namespace lumora {
namespace {
using testing::read_file;
using testing::TempDir;
using testing::write_file;

// exit_code is -1 when the tool did not exit by itself, for example when a signal killed it, so a
// crash cannot pass for one of the tool's own codes 0, 1 and 2.
struct Outcome {
  int exit_code;
  std::string out;
  std::string err;
};

class Lumora3dCmdTest : public ::testing::Test {
 protected:
  // Runs the tool with the data and resource directories of this test added to the environment.
  Outcome run(std::vector<std::string> arguments, std::vector<std::string> env = {}) {
    // argv[0] is the program's own path by convention, so run({}) starts the tool with no command
    // at all.
    arguments.insert(arguments.begin(), LUMORA3D_CMD_PATH);
    env.push_back("LUMORA_APP_DATA_DIR=" + data().string());
    env.push_back("LUMORA_RESOURCE_DIR=" + resources().string());
    // Inherited LUMORA_ variables are dropped, so settings of the shell that runs the tests cannot
    // reach the tool. The rest follow the caller's entries: a PATH given by a test then stands
    // before the inherited one, and glibc's getenv returns the first match.
    for (char** entry = environ; *entry; ++entry) {
      if (!std::string_view(*entry).starts_with("LUMORA_")) env.emplace_back(*entry);
    }
    // Files instead of pipes: the tool cannot block on a full pipe, and a program it leaves
    // running cannot hold up the reading. O_TRUNC below clears the previous run's output.
    const auto out_path = dir_.path() / "stdout";
    const auto err_path = dir_.path() / "stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, LUMORA3D_CMD_PATH, &actions, nullptr, pointers(arguments).data(),
                                    pointers(env).data());
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawned, 0);
    int status = 0;
    waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_file(out_path), read_file(err_path)};
  }
  std::filesystem::path data() const { return dir_.path() / "data"; }
  std::filesystem::path resources() const { return dir_.path() / "resources"; }

 private:
  // The pointers lead into the strings of `texts`, which must outlive the result and stay
  // unchanged while it is used. The closing null pointer is how posix_spawn finds the end of argv
  // and of the environment.
  static std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> result;
    for (auto& text : texts) result.push_back(text.data());
    result.push_back(nullptr);
    return result;
  }

  TempDir dir_;
};

// With nothing stored the answer is null. Saving writes compact JSON with sorted keys, so b, a
// goes in and a, b is stored. The arguments may be left out or given as {}.
TEST_F(Lumora3dCmdTest, ResultGoesToStdout) {
  EXPECT_EQ(run({"load_app_settings"}).out, "null\n");
  Outcome saved = run({"save_app_settings", R"({"settings": {"b": 1, "a": [true]}})"});
  EXPECT_EQ(saved.exit_code, 0) << saved.err;
  EXPECT_EQ(read_file(data() / "app_settings.json"), R"({"a":[true],"b":1})");
  Outcome loaded = run({"load_app_settings", "{}"});
  EXPECT_EQ(loaded.exit_code, 0);
  EXPECT_EQ(loaded.out, "{\"a\":[true],\"b\":1}\n");
  EXPECT_EQ(loaded.err, "");
}

// Loading drops the whitespace but keeps the stored key order: b stays before a here, unlike in a
// file written by save_app_settings.
TEST_F(Lumora3dCmdTest, StoredSettingsArePrintedCompact) {
  write_file(data() / "app_settings.json", "{ \"b\": [1, 2],\n  \"a\": \"月\" }\n");
  EXPECT_EQ(run({"load_app_settings"}).out, "{\"b\":[1,2],\"a\":\"月\"}\n");
}

TEST_F(Lumora3dCmdTest, ResourceDirectoryComesFromTheEnvironment) {
  write_file(resources() / "models" / "tiny-orbit-moon-napper" / "model.glb", "glTF");
  Outcome found = run({"get_bundled_model_path", R"({"petId": "tiny-orbit-moon-napper"})"});
  EXPECT_EQ(found.exit_code, 0) << found.err;
  // Results are printed as JSON, so a path comes out in quotes and ends with a newline.
  EXPECT_EQ(found.out,
            "\"" + (resources() / "models" / "tiny-orbit-moon-napper" / "model.glb").string() + "\"\n");
}

TEST_F(Lumora3dCmdTest, DownloadReachesTheAssetHostFromTheEnvironmentAndPrintsProgress) {
  testing::TlsAssetServer server;
  server.routes().Get("/static/pets/tesso-cloud/model.glb",
                      [](const httplib::Request&, httplib::Response& response) {
                        response.set_content(std::string(4096, 'g'), "model/gltf-binary");
                      });
  const auto config = server.config();
  Outcome outcome =
      run({"download_model_asset", Json{{"petId", "tesso-cloud"},
                                        {"url", server.url("/static/pets/tesso-cloud/model.glb")},
                                        {"expectedBytes", 4096},
                                        {"onProgress", {{"channelId", 1}}}}
                                       .dump()},
          {"LUMORA_ASSET_HOST=" + config.official_host, "LUMORA_ASSET_RESOLVE=" + config.resolve,
           "LUMORA_ASSET_CA_FILE=" + config.ca_file});
  EXPECT_EQ(outcome.exit_code, 0) << outcome.err;
  EXPECT_EQ(outcome.out, "\"" + (data() / "models" / "tesso-cloud" / "model.glb").string() + "\"\n");
  // The body has exactly the 4096 expected bytes, and the one progress line reports 100.0.
  // Progress goes to stderr, which leaves stdout with the result alone.
  EXPECT_EQ(outcome.err, "progress {\"progress\":100.0}\n");
}

// Without the file manager's service on the session bus, the folder that holds the model is opened.
TEST_F(Lumora3dCmdTest, RevealOpensTheFigureFolderWithTheDesktopsOwnTools) {
  const std::string id = "user-0f8fad5b-d9cb-469f-a165-70867728950e";
  const auto folder = data() / "custom-models" / id;
  write_file(folder / "model.glb", "glTF");
  const auto bin = resources() / "bin";
  const auto log = resources() / "xdg-open.log";
  write_file(bin / "xdg-open", "#!/bin/sh\nprintf '%s|' \"$@\" > " + log.string() + ".part && mv " +
                                   log.string() + ".part " + log.string() + "\n");
  std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
  // No socket exists at this address, so the session bus cannot be reached and the tool has to
  // fall back to xdg-open.
  const std::string no_bus = "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus";
  const std::string args = Json{{"id", id}}.dump();

  Outcome revealed = run({"reveal_custom_figure", args}, {no_bus, "PATH=" + bin.string() + ":/usr/bin:/bin"});
  EXPECT_EQ(revealed.exit_code, 0) << revealed.err;
  EXPECT_EQ(revealed.out, "null\n");
  // xdg-open runs on after the tool has answered.
  for (int i = 0; i < 300 && !std::filesystem::exists(log); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The wait above lasts about 3 s at most (300 times 10 ms). If the log never appears, read_file
  // returns an empty string and this comparison fails.
  EXPECT_EQ(read_file(log), folder.string() + "|");

  Outcome without_tools = run({"reveal_custom_figure", args}, {no_bus, "PATH=/nonexistent"});
  EXPECT_EQ(without_tools.exit_code, 1);
  EXPECT_EQ(without_tools.err, std::make_error_code(std::errc::no_such_file_or_directory).message() + "\n");
}

// The rows cover a value the command refuses, an argument of the wrong type and an unknown
// command. In the second, y is a valid 0, so the message must name x and its 12.5.
TEST_F(Lumora3dCmdTest, FailuresGoToStderrWithExitCodeOne) {
  const struct {
    std::vector<std::string> arguments;
    std::string err;
  } cases[] = {
      {{"get_local_model_path", R"({"petId": "a/b"})"},
       "Invalid pet_id format: only alphanumeric, hyphens, and underscores allowed\n"},
      {{"save_window_position", R"({"x": 12.5, "y": 0})"},
       "invalid args for command `save_window_position`: `x` must be a 32-bit signed integer, found the "
       "number "
       "12.5\n"},
      {{"no_such_command"}, "unknown command `no_such_command`\n"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.arguments.front());
    Outcome outcome = run(row.arguments);
    EXPECT_EQ(outcome.exit_code, 1);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, row.err);
  }
}

// Code 2 sets a wrong call apart from a command that ran and failed with 1. Only the start of the
// message is compared, as the rest depends on the JSON parser.
TEST_F(Lumora3dCmdTest, MalformedInvocationIsAUsageError) {
  EXPECT_EQ(run({}).exit_code, 2);
  Outcome outcome = run({"load_app_settings", "{"});
  EXPECT_EQ(outcome.exit_code, 2);
  EXPECT_TRUE(outcome.err.starts_with("lumora3d-cmd: the arguments are not JSON: ")) << outcome.err;
}

}  // namespace
}  // namespace lumora
