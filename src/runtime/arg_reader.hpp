// Reads a command's arguments by key, checking presence and JSON type before the command does anything.
// Absent and null mean the same; unknown keys are ignored.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/event_sink.hpp"
#include "runtime/progress_channel.hpp"
#include "support/json.hpp"
#include "support/result.hpp"

namespace lumora::runtime {

class ArgReader {
 public:
  // `args` must be a JSON object or null and must outlive the reader.
  ArgReader(std::string_view command, const Json& args, std::shared_ptr<ChannelSink> channels = nullptr)
      : command_(command), args_(args), channels_(std::move(channels)) {}

  // T is one of: std::string, bool, int32_t, uint64_t, Json (any value but null), ProgressChannel,
  // std::vector<uint8_t> (an array of byte values).
  template <typename T>
  [[nodiscard]] Result<T> required(std::string_view key) const;

  template <typename T>
  [[nodiscard]] Result<std::optional<T>> optional(std::string_view key) const;

  [[nodiscard]] std::string_view command() const { return command_; }

 private:
  template <typename T>
  [[nodiscard]] Result<T> convert(std::string_view key, const Json& value) const;
  [[nodiscard]] const Json* find(std::string_view key) const;
  [[nodiscard]] std::string error(std::string_view key, std::string_view detail) const;

  std::string command_;
  const Json& args_;
  std::shared_ptr<ChannelSink> channels_;
};

}  // namespace lumora::runtime
