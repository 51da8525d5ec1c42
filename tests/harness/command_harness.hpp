// Runs commands through the application's registry and dispatcher over a temporary application data
// directory and resource directory, recording the events and channel messages they send.
#pragma once

#include <future>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "app/command_table.hpp"
#include "harness/temp_dir.hpp"
#include "runtime/dispatcher.hpp"

namespace lumora::testing {

class RecordingSink final : public runtime::EventSink, public runtime::ChannelSink {
 public:
  Result<void> emit(std::string_view event, const Json& payload) override {
    std::lock_guard lock(mutex_);
    events_.emplace_back(std::string(event), payload);
    if (emit_failure_) return fail(*emit_failure_);
    return {};
  }
  // Every later emit is recorded and then reported as failing with `text`.
  void fail_emits(std::string text) {
    std::lock_guard lock(mutex_);
    emit_failure_ = std::move(text);
  }
  void send(uint64_t channel_id, const Json& message) override {
    std::lock_guard lock(mutex_);
    messages_.emplace_back(channel_id, message);
  }
  [[nodiscard]] std::vector<std::pair<std::string, Json>> events() const {
    std::lock_guard lock(mutex_);
    return events_;
  }
  [[nodiscard]] std::vector<std::pair<uint64_t, Json>> messages() const {
    std::lock_guard lock(mutex_);
    return messages_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<std::string, Json>> events_;
  std::vector<std::pair<uint64_t, Json>> messages_;
  std::optional<std::string> emit_failure_;
};

class CommandHarness {
 public:
  // `register_extra` adds commands that exist only in a test.
  explicit CommandHarness(const std::function<void(runtime::CommandRegistry&)>& register_extra = {}) {
    app::register_commands(registry_);
    if (register_extra) register_extra(registry_);
    std::filesystem::create_directories(resource_dir());
  }

  // The application data directory; it does not exist until a command creates it.
  [[nodiscard]] std::filesystem::path app_data_dir() const {
    return root_.path() / "data" / "com.tesso.desktop-display";
  }
  [[nodiscard]] std::filesystem::path resource_dir() const { return root_.path() / "resources"; }
  [[nodiscard]] runtime::CommandContext& context() { return context_; }
  [[nodiscard]] RecordingSink& sink() { return *sink_; }
  [[nodiscard]] const RecordingSink& sink() const { return *sink_; }

  // Sends the call, from the document of `window` when one is named, and returns a future for its reply,
  // as a value.
  std::future<Result<Json>> send(std::string command, Json args = Json::object(), std::string window = {}) {
    auto reply = std::make_shared<std::promise<Result<Json>>>();
    auto future = reply->get_future();
    dispatcher_.dispatch({.command = std::move(command),
                          .args = std::move(args),
                          .channels = sink_,
                          .window = std::move(window)},
                         [reply](Result<runtime::JsonReply> result) {
                           reply->set_value(result ? Result<Json>(result->value()) : fail(result.error()));
                         });
    return future;
  }

  Result<Json> call(std::string command, Json args = Json::object()) {
    return send(std::move(command), std::move(args)).get();
  }
  Result<Json> call_from(std::string window, std::string command, Json args = Json::object()) {
    return send(std::move(command), std::move(args), std::move(window)).get();
  }

 private:
  TempDir root_;
  std::shared_ptr<RecordingSink> sink_ = std::make_shared<RecordingSink>();
  runtime::CommandContext context_{
      .app_data_root = app_data_dir(), .resource_dir = resource_dir(), .events = *sink_};
  runtime::CommandRegistry registry_;
  runtime::Dispatcher dispatcher_{registry_, context_};
};

inline std::string describe(const Result<Json>& result) {
  return result ? "holds " + result->dump() : "fails with \"" + result.error() + "\"";
}

// Compares values; member order is checked separately where it matters.
MATCHER_P(HoldsJson, expected, "") {
  *result_listener << describe(arg);
  return arg.has_value() && SortedJson(*arg) == SortedJson(Json(expected));
}

MATCHER_P(FailsWith, text, "") {
  *result_listener << describe(arg);
  return !arg.has_value() && arg.error() == text;
}

MATCHER_P(FailsStartingWith, prefix, "") {
  *result_listener << describe(arg);
  return !arg.has_value() && std::string_view(arg.error()).starts_with(prefix);
}

}  // namespace lumora::testing
