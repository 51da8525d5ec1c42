// Reads a call's arguments by key, checking presence and JSON type before the handler does anything: the
// members are read as any JSON object's are (support/json_members.hpp), the texts naming the call, and
// what only calls carry is read here: progress channels, file filters and rectangles for the desktop.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/file_filter.hpp"
#include "desktop/logical_rect.hpp"
#include "runtime/event_sink.hpp"
#include "runtime/invocation.hpp"
#include "runtime/progress_channel.hpp"
#include "support/json.hpp"
#include "support/json_members.hpp"
#include "support/result.hpp"

namespace lumora::runtime {

// What every refusal of a call's arguments opens with: "invalid args for command `name`"; `kind` is what
// the texts call the call ("command", "operation").
[[nodiscard]] std::string invalid_args_subject(std::string_view kind, std::string_view command);

class ArgReader {
 public:
  // `args` must be a JSON object or null and must outlive the reader.
  ArgReader(std::string_view command, const Json& args, std::shared_ptr<ChannelSink> channels = nullptr)
      : members_(invalid_args_subject("command", command), args), channels_(std::move(channels)) {}
  // A call as the dispatcher hands it on. The invocation must outlive the reader.
  ArgReader(std::string_view kind, const Invocation& invocation)
      : members_(invalid_args_subject(kind, invocation.command), invocation.args),
        channels_(invocation.channels),
        window_(invocation.window) {}

  // T is one a JsonMembers reads, or ProgressChannel, std::vector<desktop::FileFilter> (an array of
  // {"name": string, "extensions": [string]}), std::vector<desktop::LogicalRect> (an array of
  // {"x", "y", "width", "height": number}).
  template <typename T>
  [[nodiscard]] Result<T> required(std::string_view key) const;

  template <typename T>
  [[nodiscard]] Result<std::optional<T>> optional(std::string_view key) const;

  // The label of the window whose document made the call; empty when no document did.
  [[nodiscard]] const std::string& window() const { return window_; }

 private:
  // The types only calls carry.
  template <typename T>
  [[nodiscard]] Result<T> convert(std::string_view key, const Json& value) const;

  JsonMembers members_;
  std::shared_ptr<ChannelSink> channels_;
  std::string window_;
};

}  // namespace lumora::runtime
