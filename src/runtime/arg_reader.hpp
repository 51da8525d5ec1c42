// Reads a call's arguments by key, checking presence and JSON type before the handler does anything.
// Absent and null mean the same; unknown keys are ignored.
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
#include "support/result.hpp"

namespace lumora::runtime {

class ArgReader {
 public:
  // `args` must be a JSON object or null and must outlive the reader.
  ArgReader(std::string_view command, const Json& args, std::shared_ptr<ChannelSink> channels = nullptr)
      : command_(command), args_(args), channels_(std::move(channels)) {}
  // A call as the dispatcher hands it on; `kind` is what the texts call it ("command", "operation").
  // The invocation must outlive the reader.
  ArgReader(std::string_view kind, const Invocation& invocation)
      : kind_(kind),
        command_(invocation.command),
        args_(invocation.args),
        channels_(invocation.channels),
        window_(invocation.window) {}

  // T is one of: std::string, std::filesystem::path (an absolute one), bool, int32_t, uint64_t, double, Json
  // (any value but null), ProgressChannel, std::vector<uint8_t> (an array of byte values),
  // std::vector<std::string>, std::vector<desktop::FileFilter> (an array of {"name": string, "extensions":
  // [string]}), std::vector<desktop::LogicalRect> (an array of {"x", "y", "width", "height": number}).
  template <typename T>
  [[nodiscard]] Result<T> required(std::string_view key) const;

  template <typename T>
  [[nodiscard]] Result<std::optional<T>> optional(std::string_view key) const;

  // The label of the window whose document made the call; empty when no document did.
  [[nodiscard]] const std::string& window() const { return window_; }

 private:
  // `key` names the value in texts; inside an array or object it is a path such as `filters[1].name`.
  template <typename T>
  [[nodiscard]] Result<T> convert(const std::string& key, const Json& value) const;
  // The required member `key` of `object`, named `path` in texts.
  template <typename T>
  [[nodiscard]] Result<T> member(const Json& object, std::string_view key, const std::string& path) const;
  [[nodiscard]] std::string error(std::string_view key, std::string_view detail) const;

  std::string kind_ = "command";
  std::string command_;
  const Json& args_;
  std::shared_ptr<ChannelSink> channels_;
  std::string window_;
};

}  // namespace lumora::runtime
