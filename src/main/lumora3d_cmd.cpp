// lumora3d-cmd: a developer tool that runs one command through the application's own registry and
// dispatcher. Result JSON on stdout (exit 0) or the error text on stderr (exit 1); events and channel
// messages as lines on stderr. Directories as every program takes them (platform::program_directories); the
// asset host from LUMORA_ASSET_HOST, LUMORA_ASSET_RESOLVE and LUMORA_ASSET_CA_FILE, so a download can
// be tried against any local TLS server.
#include <future>
#include <iostream>
#include <memory>
#include <mutex>

#include "app/app_identity.hpp"
#include "app/command_table.hpp"
#include "main/build_config.hpp"
#include "platform/app_directories.hpp"
#include "platform/reveal_file.hpp"
#include "runtime/dispatcher.hpp"
#include "support/json_file.hpp"

namespace {
using namespace lumora;

// Writes events and channel messages as whole lines; they may come from several worker threads.
class StderrSink final : public runtime::EventSink, public runtime::ChannelSink {
 public:
  Result<void> emit(std::string_view event, const Json& payload) override {
    std::lock_guard lock(mutex_);
    std::cerr << "event " << event << ' ' << compact_json(payload) << std::endl;
    return {};
  }
  void send(uint64_t, const Json& message) override {
    std::lock_guard lock(mutex_);
    std::cerr << "progress " << compact_json(message) << std::endl;
  }

 private:
  std::mutex mutex_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: lumora3d-cmd <command> ['<json args>']\n";
    return 2;
  }
  Json args = Json::object();
  if (argc == 3) {
    auto parsed = parse_json(argv[2], "lumora3d-cmd: the arguments are not JSON: ");
    if (!parsed) {
      std::cerr << parsed.error() << '\n';
      return 2;
    }
    args = std::move(*parsed);
  }

  auto sink = std::make_shared<StderrSink>();
  platform::SystemFileManager file_manager;
  auto directories = platform::program_directories(app::kIdentifier);
  runtime::CommandContext context{
      .app_data_root = std::move(directories.data),
      .resource_dir = std::move(directories.resources),
      .events = *sink,
      .asset_host = app::asset_host_settings(),
  };
  context.file_manager = &file_manager;
  runtime::CommandRegistry registry;
  app::register_commands(registry);
  runtime::Dispatcher dispatcher(registry, context);

  std::promise<Result<runtime::JsonReply>> reply;
  dispatcher.dispatch({.command = argv[1], .args = std::move(args), .channels = sink},
                      [&reply](Result<runtime::JsonReply> result) { reply.set_value(std::move(result)); });
  const auto result = reply.get_future().get();
  if (!result) {
    std::cerr << result.error() << std::endl;
    return 1;
  }
  std::cout << result->text() << std::endl;
  return 0;
}
