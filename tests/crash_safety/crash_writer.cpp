// The writers the crash-safety test kills. Each line on standard input is a job (its members are read
// below); for each, this process forks a writer and reports "started <pid>", and once the writer is gone,
// "ended <wait status>". The writer runs one of the core's writing commands over and over through the
// program's own registry and dispatcher, each time with the next generation's content, and reports when
// each run begins and ends ("begin 7", "done 7"), so the test knows what was under way when the kill came;
// a failing command ends it with the failure on standard error. Forking an already started process keeps
// each of the hundreds of writers cheap.
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <future>
#include <iostream>
#include <memory>

#include "app/command_table.hpp"
#include "crash_safety/generations.hpp"
#include "runtime/dispatcher.hpp"
#include "support/sha256.hpp"

namespace lumora::crash_safety {
namespace {

class SilentSink final : public runtime::EventSink, public runtime::ChannelSink {
 public:
  Result<void> emit(std::string_view, const Json&) override { return {}; }
  void send(uint64_t, const Json&) override {}
};

// One line straight to the pipe, so that a kill right after it cannot hold it back in a buffer.
void report(std::string_view what, uint64_t generation) {
  const std::string line = std::string(what) + ' ' + std::to_string(generation) + '\n';
  (void)!::write(STDOUT_FILENO, line.data(), line.size());
}

std::string sha256_of(std::string_view bytes) {
  Sha256 digest;
  digest.update(bytes);
  return digest.hex_digest();
}

class Writer {
 public:
  explicit Writer(Json job)
      : job_(std::move(job)),
        context_{.app_data_root = std::filesystem::path(job_.at("dataDir").get<std::string>()),
                 .resource_dir = std::filesystem::path(job_.at("dataDir").get<std::string>()),
                 .events = *sink_,
                 .asset_host = {.official_host = job_.at("officialHost").get<std::string>(),
                                .resolve = job_.at("resolve").get<std::string>(),
                                .ca_file = job_.at("caFile").get<std::string>()}} {
    app::register_commands(registry_);
  }

  // The commands of one generation of the job's operation.
  Result<void> write(uint64_t generation) {
    const std::string operation = job_.at("operation");
    const Json id = job_.at("figureId");
    if (operation == "settings") return call("save_app_settings", {{"settings", settings_of(generation)}});
    if (operation == "window-position") return call("save_window_position", window_position_of(generation));
    if (operation == "figure-metadata") {
      Json args = figure_metadata_of(generation);
      args["id"] = id;
      return call("update_custom_figure_metadata", args);
    }
    if (operation == "thumbnail") {
      const std::string png = thumbnail_of(generation);
      Json bytes = Json::array();
      for (const char byte : png) bytes.push_back(static_cast<uint8_t>(byte));
      return call("save_custom_figure_thumbnail", {{"id", id}, {"data", std::move(bytes)}});
    }
    if (operation == "package-export")
      return call("export_custom_figure_package", {{"id", id}, {"destinationPath", job_.at("exportPath")}});
    if (operation == "figure-import") return import_figure(generation);
    if (operation == "motion") return replace_motion();
    if (operation == "download") {
      const std::string model = downloaded_model_of(generation);
      return call("download_model_asset", {{"petId", kPetId},
                                           {"url", job_.at("modelUrl").get<std::string>() +
                                                       "?generation=" + std::to_string(generation)},
                                           {"version", std::to_string(generation)},
                                           {"expectedSha256", sha256_of(model)},
                                           {"expectedBytes", model.size()},
                                           {"onProgress", {{"channelId", 1}}}});
    }
    return fail("unknown operation " + operation);
  }

 private:
  // A figure made from the GLB on even generations and from the package on odd ones.
  Result<void> import_figure(uint64_t generation) {
    const bool from_package = generation % 2 == 1;
    Json preview;
    auto imported =
        from_package
            ? call("import_custom_figure_package", {{"packagePath", job_.at("packagePath")}}, &preview)
            : call("import_custom_model", {{"sourcePath", job_.at("modelPath")}}, &preview);
    if (!imported) return imported;
    Json args = figure_metadata_of(generation);
    args["operationId"] = preview.at("operationId");
    return call("save_custom_figure_metadata", args);
  }

  // Every motion of the figure removed, then one added: the figure holds one or none at any moment.
  Result<void> replace_motion() {
    const Json id = job_.at("figureId");
    Json figures;
    if (auto listed = call("list_custom_figures", Json::object(), &figures); !listed) return listed;
    for (const auto& figure : figures) {
      if (figure.at("id") != id) continue;
      for (const auto& motion : figure.value("motions", Json::array())) {
        auto removed = call("remove_custom_figure_motion", {{"id", id}, {"motionId", motion.at("id")}});
        if (!removed) return removed;
      }
    }
    return call("add_custom_figure_motion", {{"id", id}, {"path", job_.at("motionPath")}});
  }

  Result<void> call(std::string command, Json args, Json* result = nullptr) {
    std::promise<Result<runtime::JsonReply>> reply;
    dispatcher_.dispatch(
        {.command = std::move(command), .args = std::move(args), .channels = sink_},
        [&reply](Result<runtime::JsonReply> outcome) { reply.set_value(std::move(outcome)); });
    const auto outcome = reply.get_future().get();
    if (!outcome) return fail(outcome.error());
    if (result) *result = outcome->value();
    return {};
  }

  Json job_;
  std::shared_ptr<SilentSink> sink_ = std::make_shared<SilentSink>();
  runtime::CommandContext context_;
  runtime::CommandRegistry registry_;
  runtime::Dispatcher dispatcher_{registry_, context_};
};

// Runs the job's commands until killed; ends the process only when a command fails.
[[noreturn]] void run_writer(const Json& job) {
  // Never outlives the process that forked it.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  Writer writer(job);
  for (uint64_t generation = job.at("firstGeneration");; ++generation) {
    report("begin", generation);
    if (auto written = writer.write(generation); !written) {
      std::cerr << "lumora_crash_writer: " << job.at("operation").get<std::string>() << " " << generation
                << ": " << written.error() << std::endl;
      ::_exit(1);
    }
    report("done", generation);
  }
}

}  // namespace
}  // namespace lumora::crash_safety

int main() {
  using namespace lumora::crash_safety;
  // Never outlives the test that kills its writers.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  for (std::string line; std::getline(std::cin, line);) {
    const pid_t writer = ::fork();
    if (writer < 0) return 1;
    if (writer == 0) run_writer(lumora::Json::parse(line));
    report("started", static_cast<uint64_t>(writer));
    int status = 0;
    ::waitpid(writer, &status, 0);
    report("ended", static_cast<uint64_t>(status));
  }
  return 0;
}
