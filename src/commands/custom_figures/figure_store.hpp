// The custom figure store: one folder per figure under the application data directory's
// `custom-models`, holding `model.glb`, the record `figure.json` and an optional thumbnail. Shared rules
// for identifiers, texts and display configurations, and the record's reading and writing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/arg_reader.hpp"
#include "runtime/command_context.hpp"
#include "support/json.hpp"
#include "support/result.hpp"

namespace lumora::custom_figures {

inline constexpr uint64_t kMaxThumbnailBytes = 5242880;
inline constexpr size_t kMaxDisplayConfigBytes = 16384;

struct CustomFigureRecord {
  int32_t schema_version = 1;
  std::string id;
  std::string name;
  std::string description;
  std::string source_file_name;
  uint64_t bytes = 0;
  std::string sha256;
  std::string imported_at;
  std::string updated_at;
  Json display_config = Json::object();
  std::optional<std::string> thumbnail_file;

  // Keys in their fixed order; members of the display configuration in ascending key order.
  [[nodiscard]] Json to_json() const;
  // Every key is required except `thumbnailFile`; other keys are ignored.
  [[nodiscard]] static Result<CustomFigureRecord> from_json(const Json& json);
};

// `custom-models` in the application data directory, after creating `custom-models/.staging` and every
// missing parent.
[[nodiscard]] Result<std::filesystem::path> custom_models_root(const runtime::CommandContext& context);

[[nodiscard]] Result<void> validate_custom_figure_id(std::string_view id);
[[nodiscard]] Result<void> validate_operation_id(std::string_view id);
// The text with leading and trailing Unicode white space removed, or why it cannot be stored.
[[nodiscard]] Result<std::string> validate_text_field(std::string_view text, std::string_view label,
                                                      size_t max_characters, bool required);
[[nodiscard]] Result<void> validate_display_config(const Json& config);

// What a user may edit of a figure.
struct FigureMetadata {
  std::string name;
  std::string description;
  Json display_config;
};
// The `name`, `description` and `displayConfig` arguments, checked for presence and type only.
[[nodiscard]] Result<FigureMetadata> read_metadata_arguments(const runtime::ArgReader& args);
// The name and description trimmed and checked, then the configuration, stopping at the first failure.
[[nodiscard]] Result<FigureMetadata> validate_metadata(FigureMetadata metadata);

// Two-space indented JSON, no trailing newline, through a sibling of its own and a rename.
[[nodiscard]] Result<void> write_json_atomically(const std::filesystem::path& target, const Json& record);

// Reads `figure.json` of a figure folder: the system's or parser's text, or why the record is unusable.
[[nodiscard]] Result<CustomFigureRecord> read_record(const std::filesystem::path& figure_dir);

// The current time as stored in records.
[[nodiscard]] std::string now_timestamp(const runtime::CommandContext& context);

}  // namespace lumora::custom_figures
