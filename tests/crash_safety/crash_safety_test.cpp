// Crash safety of every write the core makes. A writer process (forked by crash_writer.cpp) runs one
// writing command over and over and is killed with SIGKILL at a random moment, hundreds of times in all.
// After each kill every file a reader looks at must be whole and be the old or the new version, the store
// must list only whole figures, and once the start-up clean-up has run no staging folder or pending file
// may remain. Prints how often each operation was killed, and how many kills landed inside a command and
// inside a write.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "app/leftover_cleanup.hpp"
#include "crash_safety/generations.hpp"
#include "harness/command_harness.hpp"
#include "harness/glb_writer.hpp"
#include "harness/tls_asset_server.hpp"
#include "support/file_descriptor.hpp"
#include "support/sha256.hpp"

extern char** environ;

namespace lumora::crash_safety {
namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using testing::read_file;

// Eight operations: 600 kills. LUMORA_CRASH_KILLS sets another count per operation for longer runs.
int kills_per_operation() {
  const char* value = std::getenv("LUMORA_CRASH_KILLS");
  return value && *value ? std::atoi(value) : 75;
}

// A seed from LUMORA_CRASH_SEED replays a run; otherwise each run draws its own.
unsigned random_seed() {
  const char* value = std::getenv("LUMORA_CRASH_SEED");
  return value && *value ? static_cast<unsigned>(std::strtoul(value, nullptr, 10)) : std::random_device{}();
}

std::string sha256_of(std::string_view bytes) {
  Sha256 digest;
  digest.update(bytes);
  return digest.hex_digest();
}

struct WriterReport {
  bool done;  // else it began
  uint64_t generation;
  Clock::time_point received;
};

// Waits until `fd` is readable or `deadline` passes; whether it is readable.
bool wait_readable(int fd, Clock::time_point deadline) {
  for (;;) {
    const auto left = std::max(deadline - Clock::now(), Clock::duration::zero());
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
    const timespec timeout{.tv_sec = nanoseconds / 1000000000, .tv_nsec = nanoseconds % 1000000000};
    pollfd wanted{.fd = fd, .events = POLLIN, .revents = 0};
    const int ready = ::ppoll(&wanted, 1, &timeout, nullptr);
    if (ready >= 0 || errno != EINTR) return ready == 1;
  }
}

// The writer host (crash_writer.cpp), which forks one writer per job, and what the current writer has
// reported so far.
class Writers {
 public:
  Writers() {
    int input[2];
    int output[2];
    if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0)
      throw std::runtime_error("pipe2 failed");
    input_ = FileDescriptor(input[1]);
    output_ = FileDescriptor(output[0]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    std::string path = LUMORA_CRASH_WRITER_PATH;
    char* argv[] = {path.data(), nullptr};
    const int spawned = ::posix_spawn(&host_, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(output[1]);
    if (spawned != 0) throw std::runtime_error("the writer host could not be started");
  }
  Writers(const Writers&) = delete;
  Writers& operator=(const Writers&) = delete;
  ~Writers() {
    // A writer still running goes with it.
    ::kill(host_, SIGKILL);
    ::waitpid(host_, nullptr, 0);
  }

  // Starts a writer on `job`.
  void start(const Json& job) {
    writer_ = 0;
    ended_ = false;
    reports_.clear();
    if (!input_.write_all(job.dump() + '\n')) throw std::runtime_error("the writer host took no job");
  }

  // Collects reports until `deadline`, or until there are `enough`; false once the writer has ended.
  bool read(Clock::time_point deadline, size_t enough = SIZE_MAX) {
    while (!ended_ && reports_.size() < enough && wait_readable(output_.get(), deadline)) read_available();
    return !ended_;
  }

  // Ends the writer as a crash would and waits until it is gone, taking in what it reported before.
  void kill() {
    const auto patience = Clock::now() + std::chrono::seconds(60);
    while (!writer_ && !ended_ && wait_readable(output_.get(), patience)) read_available();
    if (writer_ && !ended_) ::kill(writer_, SIGKILL);
    while (!ended_ && wait_readable(output_.get(), patience)) read_available();
    if (!ended_) throw std::runtime_error("a killed writer did not end within 60 s");
  }

  [[nodiscard]] const std::vector<WriterReport>& reports() const { return reports_; }

 private:
  void read_available() {
    char buffer[4096];
    const ssize_t count = ::read(output_.get(), buffer, sizeof buffer);
    if (count <= 0) throw std::runtime_error("the writer host ended");
    const auto received = Clock::now();
    unread_.append(buffer, static_cast<size_t>(count));
    for (size_t end; (end = unread_.find('\n')) != std::string::npos; unread_.erase(0, end + 1)) {
      const std::string line = unread_.substr(0, end);
      const auto space = line.find(' ');
      const std::string word = line.substr(0, space);
      const uint64_t number = std::stoull(line.substr(space + 1));
      if (word == "started") writer_ = static_cast<pid_t>(number);
      if (word == "ended") ended_ = true;
      if (word == "begin" || word == "done") reports_.push_back({word == "done", number, received});
    }
  }

  pid_t host_ = -1;
  pid_t writer_ = 0;
  bool ended_ = false;
  FileDescriptor input_;
  FileDescriptor output_;
  std::string unread_;
  std::vector<WriterReport> reports_;
};

struct ZipCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};

// Every entry of an archive by name; nullopt when it does not open as a consistent ZIP archive.
std::optional<std::map<std::string, std::string>> zip_entries(const fs::path& path) {
  int error = 0;
  std::unique_ptr<zip_t, ZipCloser> archive(zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
  if (!archive) return std::nullopt;
  std::map<std::string, std::string> entries;
  for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
    zip_file_t* entry = zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(index), 0);
    if (!entry) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    zip_int64_t count;
    while ((count = zip_fread(entry, buffer, sizeof buffer)) > 0)
      bytes.append(buffer, static_cast<size_t>(count));
    zip_fclose(entry);
    if (count < 0) return std::nullopt;
    entries[zip_get_name(archive.get(), static_cast<zip_uint64_t>(index), 0)] = std::move(bytes);
  }
  return entries;
}

// Sees a write begin: a pending file or a staging folder appearing in one of the folders the core writes.
class WriteWatch {
 public:
  explicit WriteWatch(const std::vector<fs::path>& folders)
      : inotify_(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
    for (const auto& folder : folders) {
      if (::inotify_add_watch(inotify_.get(), folder.c_str(), IN_CREATE) < 0)
        throw std::runtime_error("cannot watch " + folder.string());
    }
  }

  // Waits until something is created or `deadline` passes; whether something was.
  bool wait(Clock::time_point deadline) { return wait_readable(inotify_.get(), deadline) && forget(); }

  // Drops what was seen so far; whether there was anything.
  bool forget() {
    bool seen = false;
    alignas(inotify_event) char events[4096];
    while (::read(inotify_.get(), events, sizeof events) > 0) seen = true;
    return seen;
  }

 private:
  FileDescriptor inotify_;
};

// Kills, and where they landed, for one operation.
struct KillCount {
  int inside = 0;      // while a command of the operation ran
  int between = 0;     // after one command ended and before the next began
  int unfinished = 0;  // leaving a pending file or a staging folder behind: inside a write
};

class CrashSafetyTest : public ::testing::Test {
 protected:
  CrashSafetyTest() {
    harness_.context().asset_host = server_.config();
    server_.routes().Get(kModelPath, [this](const httplib::Request& request, httplib::Response& response) {
      response.set_content(models_[std::stoull(request.get_param_value("generation")) % 2],
                           "model/gltf-binary");
    });
    fs::create_directories(exports_dir());
  }

  // A figure with a thumbnail, a package of it, settings, a position and a downloaded model: generation 0
  // of every file, so that each kill finds an old version to keep.
  void SetUp() override {
    testing::write_file(model_source(), figure_model_);
    const Json preview = must("import_custom_model", {{"sourcePath", model_source().string()}});
    Json metadata = figure_metadata_of(0);
    metadata["operationId"] = preview["operationId"];
    figure_id_ = must("save_custom_figure_metadata", metadata)["id"];
    Json thumbnail = Json::array();
    for (const char byte : thumbnail_of(0)) thumbnail.push_back(static_cast<uint8_t>(byte));
    must("save_custom_figure_thumbnail", {{"id", figure_id_}, {"data", thumbnail}});
    for (const auto& destination : {package_source(), exported_package()})
      must("export_custom_figure_package", {{"id", figure_id_}, {"destinationPath", destination.string()}});
    must("save_app_settings", {{"settings", settings_of(0)}});
    must("save_window_position", window_position_of(0));
    must("download_model_asset", {{"petId", kPetId},
                                  {"url", server_.url(kModelPath) + "?generation=0"},
                                  {"version", "0"},
                                  {"onProgress", {{"channelId", 1}}}});
    testing::write_file(motion_source(), motion_);
    fs::create_directories(figure_dir() / "motions");
    watch_.emplace(std::vector{data(), figure_dir(), figure_dir() / "motions", data() / "models" / kPetId,
                               store() / ".staging", exports_dir()});
  }

  Json must(const std::string& command, const Json& args) {
    auto result = harness_.call(command, args);
    if (!result) throw std::runtime_error(command + " failed: " + result.error());
    return *result;
  }

  fs::path data() const { return harness_.app_data_dir(); }
  fs::path store() const { return data() / "custom-models"; }
  fs::path figure_dir() const { return store() / figure_id_; }
  fs::path model_source() const { return work_.path() / "figure.glb"; }
  fs::path package_source() const { return work_.path() / "figure.tessofigure"; }
  fs::path motion_source() const { return work_.path() / "wave.vrma"; }
  fs::path exports_dir() const { return work_.path() / "exports"; }
  fs::path exported_package() const { return exports_dir() / "figure.tessofigure"; }

  Json job(std::string_view operation, uint64_t first_generation) const {
    const auto host = server_.config();
    return {{"operation", operation},
            {"firstGeneration", first_generation},
            {"dataDir", data().string()},
            {"figureId", figure_id_},
            {"modelPath", model_source().string()},
            {"packagePath", package_source().string()},
            {"motionPath", motion_source().string()},
            {"exportPath", exported_package().string()},
            {"modelUrl", server_.url(kModelPath)},
            {"officialHost", host.official_host},
            {"resolve", host.resolve},
            {"caFile", host.ca_file}};
  }

  // The files whose generation an operation's writer sets.
  static std::vector<std::string> files_written_by(std::string_view operation) {
    if (operation == "download") return {"download", "version.txt"};
    if (operation == "figure-import" || operation == "package-export" || operation == "motion") return {};
    return {std::string(operation)};
  }

  // The generation the next writer of `operation` starts from: one past the last one known written.
  uint64_t next_generation(std::string_view operation) {
    if (operation == "figure-import" || operation == "package-export" || operation == "motion")
      return attempted_[operation];
    return known_[operation == "download" ? "version.txt" : std::string(operation)] + 1;
  }

  // Starts a writer and kills it at a random moment: within its first command's typical time, or (with
  // `at_a_write`) within 2 ms of the first write that command begins, long enough for a small file's
  // write and sync. The first writer of each operation instead finishes one command, which gives the
  // typical time, and is killed at once. Counts where the kill landed; the generations finished become the
  // last ones known written, and their number is returned.
  size_t kill_writer_of(std::string_view operation, bool at_a_write, std::mt19937_64& random) {
    (void)watch_->forget();
    writers_.start(job(operation, next_generation(operation)));
    const auto patience = Clock::now() + std::chrono::seconds(60);
    const bool calibrating = !command_time_.contains(operation);
    bool running = writers_.read(patience, calibrating ? 2 : 1);
    if (running && writers_.reports().size() >= (calibrating ? 2u : 1u)) {
      const auto began = writers_.reports().front().received;
      if (calibrating) command_time_[operation] = writers_.reports()[1].received - began;
      const auto command_time = command_time_[operation];
      auto kill_at = began;
      Clock::duration window = command_time * 5 / 4;
      if (!calibrating && at_a_write && watch_->wait(began + 2 * command_time + std::chrono::seconds(1))) {
        kill_at = Clock::now();
        window = std::chrono::milliseconds(2);
      }
      const double share = std::uniform_real_distribution<double>(0.0, 1.0)(random);
      if (!calibrating)
        running = writers_.read(kill_at + std::chrono::duration_cast<Clock::duration>(window * share));
    }
    writers_.kill();
    const auto& reports = writers_.reports();
    if (!running || reports.empty()) {
      ADD_FAILURE() << "the " << operation << " writer " << (running ? "did not begin within 60 s" : "ended")
                    << " (any error of its is above)";
      return 0;
    }
    size_t finished = 0;
    for (const auto& report : reports) {
      if (!report.done) continue;
      ++finished;
      for (const auto& file : files_written_by(operation)) known_[file] = report.generation;
    }
    auto& kills = kills_[operation];
    reports.back().done ? ++kills.between : ++kills.inside;
    attempted_[operation] += reports.size() - finished;
    return finished;
  }

  // A version found in a file is the last one known written or the next: nothing older, nothing further.
  void accept(const std::string& file, uint64_t found) {
    uint64_t& known = known_[file];
    EXPECT_TRUE(found == known || found == known + 1)
        << file << " holds generation " << found << " after generation " << known << " was written";
    known = found;
  }

  std::optional<SortedJson> whole_json(const fs::path& path) {
    if (!fs::exists(path)) {
      ADD_FAILURE() << path << " is missing";
      return std::nullopt;
    }
    auto json = SortedJson::parse(read_file(path), nullptr, false);
    if (json.is_discarded()) {
      ADD_FAILURE() << path << " is not whole JSON";
      return std::nullopt;
    }
    return json;
  }

  void expect_whole_settings() {
    const auto settings = whole_json(data() / "app_settings.json");
    if (!settings) return;
    const uint64_t generation = settings->value("generation", uint64_t(0));
    EXPECT_EQ(*settings, SortedJson(settings_of(generation))) << "app_settings.json is not whole";
    accept("settings", generation);
  }

  void expect_whole_window_position() {
    const auto position = whole_json(data() / "window_position.json");
    if (!position) return;
    const auto generation = static_cast<uint64_t>(position->value("x", 0));
    EXPECT_EQ(*position, SortedJson(window_position_of(generation)));
    accept("window-position", generation);
  }

  void expect_whole_figure() {
    const auto record = whole_json(figure_dir() / "figure.json");
    if (!record) return;
    const uint64_t generation =
        record->value(SortedJson::json_pointer("/displayConfig/generation"), uint64_t(0));
    const Json metadata = figure_metadata_of(generation);
    EXPECT_EQ(record->value("name", ""), metadata["name"]);
    EXPECT_EQ(record->value("description", ""), metadata["description"]);
    EXPECT_EQ(record->value("displayConfig", SortedJson()), SortedJson(metadata["displayConfig"]));
    EXPECT_EQ(record->value("thumbnailFile", ""), "thumbnail.png");
    accept("figure-metadata", generation);

    const std::string thumbnail = read_file(figure_dir() / "thumbnail.png");
    const uint64_t thumbnail_generation_found = thumbnail_generation(thumbnail);
    EXPECT_TRUE(thumbnail == thumbnail_of(thumbnail_generation_found))
        << "thumbnail.png (" << thumbnail.size() << " bytes) is not whole";
    accept("thumbnail", thumbnail_generation_found);
  }

  // Every motion the record names is there whole, never a name without its file; the writer keeps one or
  // none.
  void expect_whole_motions() {
    const auto record = whole_json(figure_dir() / "figure.json");
    if (!record) return;
    const auto motions = record->value("motions", SortedJson::array());
    EXPECT_LE(motions.size(), 1u);
    for (const auto& motion : motions) {
      const std::string file = motion.value("file", "");
      const std::string bytes = read_file(figure_dir() / file);
      EXPECT_TRUE(bytes == motion_) << file << " (" << bytes.size() << " bytes) is missing or torn";
      EXPECT_EQ(motion.value("sha256", ""), sha256_of(motion_)) << file;
      EXPECT_EQ(motion.value("bytes", uint64_t(0)), motion_.size()) << file;
    }
  }

  void expect_whole_package() {
    const auto entries = zip_entries(exported_package());
    ASSERT_TRUE(entries) << "the exported package does not open as a ZIP archive";
    std::set<std::string> names;
    for (const auto& [name, bytes] : *entries) names.insert(name);
    EXPECT_EQ(names,
              (std::set<std::string>{"manifest.json", "model.glb", "provenance.json", "thumbnail.png"}));
    EXPECT_TRUE(entries->at("model.glb") == figure_model_) << "the packaged model is not the figure's";
    const std::string& thumbnail = entries->at("thumbnail.png");
    EXPECT_TRUE(thumbnail == thumbnail_of(thumbnail_generation(thumbnail)))
        << "the packaged thumbnail is torn";
    const auto manifest = SortedJson::parse(entries->at("manifest.json"), nullptr, false);
    EXPECT_EQ(manifest.value("model_sha256", ""), sha256_of(figure_model_));
    EXPECT_FALSE(SortedJson::parse(entries->at("provenance.json"), nullptr, false).is_discarded());
  }

  void expect_whole_download() {
    const std::string model = read_file(data() / "models" / kPetId / "model.glb");
    uint64_t& model_generation = known_["download"];
    if (model == models_[(model_generation + 1) % 2]) {
      ++model_generation;
    } else {
      EXPECT_TRUE(model == models_[model_generation % 2])
          << "the downloaded model (" << model.size() << " bytes) is neither the old one nor the new one";
    }
    const std::string version = read_file(data() / "models" / kPetId / "version.txt");
    ASSERT_FALSE(version.empty()) << "version.txt is missing or empty";
    const uint64_t version_generation = std::stoull(version);
    EXPECT_EQ(version, std::to_string(version_generation));
    accept("version.txt", version_generation);
    // The version is written after the model it names.
    EXPECT_TRUE(model_generation == version_generation || model_generation == version_generation + 1);
  }

  // The store lists the figure and the ones the killed writer finished (and perhaps the one it was
  // saving), each whole; no other folder is in it. The finished ones are then deleted again.
  void expect_whole_store(size_t imports_finished) {
    const auto listed = harness_.call("list_custom_figures");
    ASSERT_TRUE(listed) << listed.error();
    std::set<std::string> ids;
    for (const auto& record : *listed) {
      const std::string id = record["id"];
      ids.insert(id);
      const std::string model = read_file(store() / id / "model.glb");
      EXPECT_EQ(model.size(), record["bytes"].get<uint64_t>()) << id;
      EXPECT_EQ(sha256_of(model), record["sha256"]) << id;
    }
    ASSERT_TRUE(ids.contains(figure_id_));
    EXPECT_TRUE(ids.size() - 1 == imports_finished || ids.size() - 1 == imports_finished + 1)
        << ids.size() - 1 << " figures made by a writer that finished " << imports_finished;
    std::set<std::string> folders;
    for (const auto& entry : fs::directory_iterator(store()))
      if (entry.path().filename() != ".staging") folders.insert(entry.path().filename());
    EXPECT_EQ(folders, ids) << "a figure folder that the store does not list";
    for (const auto& id : ids)
      if (id != figure_id_) must("delete_custom_figure", {{"id", id}});
  }

  // Staging folders and pending files anywhere in the application data directory.
  std::vector<fs::path> unfinished_files() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(data())) {
      if (entry.path().extension() == ".tmp" || entry.path().parent_path() == store() / ".staging")
        found.push_back(entry.path());
    }
    return found;
  }

  // Runs the start-up clean-up, after which nothing unfinished may remain; whether there was any.
  bool clean_up_as_at_start_up() {
    const bool unfinished = !unfinished_files().empty();
    app::remove_leftovers(harness_.context());
    EXPECT_EQ(unfinished_files(), std::vector<fs::path>{}) << "left behind after the start-up clean-up";
    return unfinished;
  }

  // Removes the pending files of a package beside the export destination, which the clean-up does not
  // visit (it cannot know where users export), so each kill starts alike; whether there were any.
  bool remove_export_leftovers() {
    bool found = false;
    for (const auto& entry : fs::directory_iterator(exports_dir())) {
      const std::string name = entry.path().filename();
      if (name == "figure.tessofigure") continue;
      EXPECT_TRUE(name.starts_with("figure.tessofigure.") && name.find(".tmp") != std::string::npos)
          << "an unexpected file beside the export: " << name;
      fs::remove(entry.path());
      found = true;
    }
    return found;
  }

  testing::TlsAssetServer server_;
  testing::CommandHarness harness_;
  testing::TempDir work_;
  const std::string figure_model_ =
      testing::glb({testing::json_chunk(testing::minimal_document()), testing::bin_chunk(512 * 1024)});
  const std::string motion_ = testing::vrm_animation();
  const std::string models_[2] = {downloaded_model_of(0), downloaded_model_of(1)};
  std::string figure_id_;
  std::map<std::string, uint64_t> known_;
  std::map<std::string_view, uint64_t> attempted_;
  std::map<std::string_view, Clock::duration> command_time_;
  std::map<std::string_view, KillCount> kills_;
  Writers writers_;
  std::optional<WriteWatch> watch_;
};

TEST_F(CrashSafetyTest, KilledWritersLeaveOldOrNewWholeFiles) {
  const unsigned seed = random_seed();
  std::mt19937_64 random(seed);
  const int kills = kills_per_operation();
  const auto started = Clock::now();
  for (const auto operation : kOperations) {
    for (int kill = 1; kill <= kills && !HasFailure(); ++kill) {
      SCOPED_TRACE(std::string(operation) + ", kill " + std::to_string(kill) + ", seed " +
                   std::to_string(seed));
      // Every other kill waits for a write to begin, so that many land inside one.
      const size_t finished = kill_writer_of(operation, kill % 2 == 0, random);
      expect_whole_settings();
      expect_whole_window_position();
      expect_whole_figure();
      expect_whole_motions();
      expect_whole_package();
      expect_whole_download();
      expect_whole_store(operation == "figure-import" ? finished : 0);
      const bool unfinished_in_data = clean_up_as_at_start_up();
      if (remove_export_leftovers() || unfinished_in_data) ++kills_[operation].unfinished;
    }
  }

  const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
  int total = 0;
  std::printf("Crash safety: seed %u, %.1f s\n  %-16s %6s %17s %17s %17s\n", seed, seconds, "operation",
              "kills", "inside a command", "between commands", "inside a write");
  for (const auto operation : kOperations) {
    const auto& count = kills_[operation];
    total += count.inside + count.between;
    std::printf("  %-16.*s %6d %17d %17d %17d\n", static_cast<int>(operation.size()), operation.data(),
                count.inside + count.between, count.inside, count.between, count.unfinished);
  }
  std::printf(
      "  %-16s %6d\n  (inside a write: a pending file or staging folder was left for the clean-up, or "
      "one beside an export)\n",
      "all", total);
}

}  // namespace
}  // namespace lumora::crash_safety
