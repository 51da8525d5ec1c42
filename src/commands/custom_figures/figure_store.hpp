// The custom figure store: one folder per figure under the application data directory's
// `custom-models`, holding `model.glb`, the record `figure.json`, an optional thumbnail and the added
// motions under `motions/`. Shared rules for identifiers, texts and display configurations, and the
// record's reading and writing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/arg_reader.hpp"
#include "runtime/command_context.hpp"
#include "support/json.hpp"
#include "support/result.hpp"

namespace lumora::custom_figures {

inline constexpr uint64_t kMaxThumbnailBytes = 5242880;
inline constexpr size_t kMaxDisplayConfigBytes = 16384;
inline constexpr size_t kMaxNameCharacters = 80;  // a figure's name, and a motion's
inline constexpr const char* kCustomFiguresChanged = "custom-figures-changed";
// What an animation role names when it names an added motion rather than one of the model's clips.
inline constexpr std::string_view kMotionReferencePrefix = "motion:";

// A motion's identifier: a UUID in the lower-case hyphenated form the store draws, so that one motion has
// one file name.
[[nodiscard]] bool is_motion_id(std::string_view id);

// Where the motion `motion_id` is kept, relative to its figure's folder.
[[nodiscard]] inline std::string motion_file(std::string_view motion_id) {
  return "motions/" + std::string(motion_id) + ".vrma";
}

// A VRM animation added to a figure, stored as `motions/<id>.vrma` in its folder.
struct CustomFigureMotion {
  std::string id;  // a UUID
  std::string name;
  uint64_t bytes = 0;
  std::string sha256;

  [[nodiscard]] std::string file() const { return motion_file(id); }
};

// The clips a figure plays at rest and on a click: a clip of its own by name, or
// `motion:<id>` for an added motion. An absent role is chosen by name.
struct FigureAnimations {
  std::optional<std::string> idle = std::nullopt;
  std::optional<std::string> react = std::nullopt;

  [[nodiscard]] bool empty() const { return !idle && !react; }
};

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
  FigureAnimations animations = {};
  std::vector<CustomFigureMotion> motions = {};

  // Keys in their fixed order; members of the display configuration in ascending key order.
  // `animations` and `motions` are written only when they hold something, so a record that never had
  // them reads and writes as records did before them.
  [[nodiscard]] Json to_json() const;
  // Every key is required except `thumbnailFile`, `animations` and `motions`; other keys are ignored.
  [[nodiscard]] static Result<CustomFigureRecord> from_json(const Json& json);

  [[nodiscard]] const CustomFigureMotion* find_motion(std::string_view motion_id) const;
};

// Where a motion entry is written: a record states the file's size, a package's manifest does not (the
// importer measures the file it extracts).
enum class MotionEntryForm { Record, Manifest };
// One motion entry, and read back in the same form. Its `file` must be the one its identifier names, so
// an entry edited by hand cannot point anywhere else.
[[nodiscard]] Json motion_entry_json(const CustomFigureMotion& motion, MotionEntryForm form);
[[nodiscard]] Result<CustomFigureMotion> read_motion_entry(const JsonMembers& members, MotionEntryForm form);

// Motions as records list them, and read back from the array `key` of `members` (absent: none).
[[nodiscard]] Json motions_to_json(const std::vector<CustomFigureMotion>& motions);
[[nodiscard]] Result<std::vector<CustomFigureMotion>> read_motions(const JsonMembers& members,
                                                                   std::string_view key);

// The `idle` and `react` members of `members`, each a string or absent (null reads as absent).
[[nodiscard]] Result<FigureAnimations> read_animations(const JsonMembers& members);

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

// The `id` argument, checked as a custom figure identifier.
[[nodiscard]] Result<std::string> read_figure_id(const runtime::ArgReader& args);
// The folder of the figure named by a valid identifier, after the store root has been resolved.
[[nodiscard]] Result<std::filesystem::path> figure_dir(const std::string& id,
                                                       const runtime::CommandContext& context);
// The identifier argument checked, then its figure's folder: the prologue of the single-figure commands.
[[nodiscard]] Result<std::filesystem::path> figure_dir_of(const runtime::ArgReader& args,
                                                          const runtime::CommandContext& context);
// A regular file itself, not a link to one.
[[nodiscard]] bool is_regular_file_not_link(const std::filesystem::path& path);

// Held by whoever reads a record to write it back changed: commands run one at a time, but a motion
// uploaded through the browser shell arrives on a connection's own thread.
[[nodiscard]] std::unique_lock<std::mutex> hold_record_changes();
// Writes the record and announces the change; the record as returned to the caller.
[[nodiscard]] Result<Json> store_record(const runtime::CommandContext& context,
                                        const std::filesystem::path& figure_dir,
                                        const CustomFigureRecord& record);

// Two-space indented JSON, no trailing newline, through a sibling of its own and a rename.
[[nodiscard]] Result<void> write_json_atomically(const std::filesystem::path& target, const Json& record);

// Reads `figure.json` of a figure folder: the system's or parser's text, or why the record is unusable.
[[nodiscard]] Result<CustomFigureRecord> read_record(const std::filesystem::path& figure_dir);

// The current time as stored in records.
[[nodiscard]] std::string now_timestamp(const runtime::CommandContext& context);

}  // namespace lumora::custom_figures
