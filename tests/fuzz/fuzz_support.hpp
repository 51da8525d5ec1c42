// What the fuzz targets share: a scratch folder of the process's own under $TMPDIR (removed at exit), a
// command context whose application data directory lies in it, and a check that stops the run loudly.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "runtime/command_context.hpp"
#include "runtime/event_sink.hpp"

namespace lumora::fuzz {

// A broken promise of the code under test: reported and aborted, so libFuzzer keeps the input.
inline void check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
  }
}

class NullSink final : public runtime::EventSink, public runtime::ChannelSink {
 public:
  Result<void> emit(std::string_view, const Json&) override { return {}; }
  void send(uint64_t, const Json&) override {}
};

// One per process: the folder and a context over it. Each input works in `data` and `input` and calls
// `clean` afterwards, so disk use stays flat however long the run.
class Scratch {
 public:
  Scratch() {
    std::filesystem::create_directories(input_dir());
    // libFuzzer ends a timed run with exit(), which runs this; a crash leaves the folder to the script.
    static const std::filesystem::path* to_remove = &root_;
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(*to_remove, ignored);
    });
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  // The application data directory: absent until a command creates it.
  [[nodiscard]] std::filesystem::path data_dir() const { return root_ / "data"; }
  [[nodiscard]] std::filesystem::path input_dir() const { return root_ / "input"; }
  [[nodiscard]] runtime::CommandContext& context() { return context_; }

  // Removes the application data directory and every input file.
  void clean() const {
    std::error_code ignored;
    std::filesystem::remove_all(data_dir(), ignored);
    for (std::filesystem::directory_iterator it(input_dir(), ignored);
         !ignored && it != std::filesystem::directory_iterator(); it.increment(ignored)) {
      std::error_code also_ignored;
      std::filesystem::remove_all(it->path(), also_ignored);
    }
  }

 private:
  static std::filesystem::path make_root() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lumora-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
      std::perror("mkdtemp");
      std::abort();
    }
    return pattern;
  }

  std::filesystem::path root_ = make_root();
  NullSink sink_;
  runtime::CommandContext context_{
      .app_data_root = root_ / "data", .resource_dir = root_ / "resources", .events = sink_};
};

inline void write_file(const std::filesystem::path& path, const uint8_t* data, size_t size) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  check(out.good(), "the input was written to its file");
}

}  // namespace lumora::fuzz
