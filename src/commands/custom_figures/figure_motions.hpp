// Motions added to a stored custom figure: VRM animations (`.vrma`) kept as `motions/<id>.vrma` in its
// folder and listed in its record, added from a path or an upload, located, removed; and what the
// figure's stored model says of itself for the edit dialog.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

#include "commands/custom_figures/glb_check.hpp"
#include "runtime/arg_reader.hpp"
#include "runtime/command_context.hpp"
#include "support/file_hashing.hpp"
#include "support/pending_file.hpp"

namespace lumora::custom_figures {

inline constexpr uint64_t kMaxMotionBytes = 16777216;  // 16 MiB
inline constexpr size_t kMaxMotionsPerFigure = 8;

// The refusals, in the words the control panel maps to the user's language.
inline constexpr const char* kNotAMotion = "The motion is not a VRM animation (.vrma)";
inline constexpr const char* kMotionTooLarge = "The motion is larger than 16 MiB";
inline constexpr const char* kMotionMovesNothing = "The motion moves no humanoid bone";
inline constexpr const char* kTooManyMotions = "A figure holds at most 8 motions";
inline constexpr const char* kFigureGone = "The figure was deleted while the motion was being added";

// Whether an inspected file can be played as a motion: a GLB with no finding that blocks a model (but
// its lack of meshes), which is a VRM animation with an animation channel moving one of its humanoid
// bones; otherwise the refusal.
[[nodiscard]] Result<void> check_motion(const CustomGlbInspection& inspection);

// A motion's name from the file it came from: the stem, trimmed, at most as long as a figure's name.
[[nodiscard]] std::string motion_name_of(std::string_view source_file_name);

// A motion being written beside its final place in the figure's `motions` folder. Dropped unfinished,
// it leaves nothing behind; finished, the file is complete and synced before the record names it, so
// a crash leaves either the old record or the new one, never one naming a missing file.
class PendingMotion {
 public:
  // Refuses a name that is not a .vrma's, a figure that is missing or holds the most motions already.
  // Called holding `hold_record_changes()`, kept until the file at `path()` is opened by name, so that
  // nothing is created in a figure's folder while it is deleted.
  [[nodiscard]] static Result<PendingMotion> begin(const std::unique_lock<std::mutex>& changing,
                                                   const runtime::CommandContext& context,
                                                   const std::string& figure_id,
                                                   std::string_view source_file_name);

  // Where the motion's bytes are to be written (by name, created or truncated).
  [[nodiscard]] const std::filesystem::path& path() const { return pending_.path(); }
  // The bytes at `path()` checked as a motion, put in place and added to the record; the record as
  // `add_custom_figure_motion` answers it.
  [[nodiscard]] Result<Json> finish(std::string sha256, const runtime::CommandContext& context);
  [[nodiscard]] const std::string& motion_id() const { return motion_id_; }

 private:
  PendingMotion(std::filesystem::path figure_dir, std::string motion_id, std::string name,
                PendingFile pending);

  std::filesystem::path figure_dir_;
  std::string motion_id_;
  std::string name_;
  PendingFile pending_;
};

// A motion that arrives in pieces (the browser shell's upload), added as `add_custom_figure_motion`
// adds a file. Its pieces may come on any thread but one at a time.
class MotionUpload {
 public:
  // Refuses an announced size above the cap before anything is created, then as PendingMotion::begin.
  [[nodiscard]] static Result<MotionUpload> begin(const runtime::CommandContext& context,
                                                  const std::string& figure_id,
                                                  std::string_view source_file_name,
                                                  uint64_t announced_bytes);

  [[nodiscard]] Result<void> append(std::string_view piece);
  [[nodiscard]] Result<Json> finish(const runtime::CommandContext& context);
  // The identifier the motion is added under once finished.
  [[nodiscard]] const std::string& motion_id() const { return motion_.motion_id(); }

 private:
  MotionUpload(PendingMotion motion, HashingFileWriter writer, uint64_t announced_bytes);

  PendingMotion motion_;
  HashingFileWriter writer_;
  uint64_t announced_bytes_;
};

// Takes the motion out of the figure's record, and the roles naming it, then its file; the record as
// `remove_custom_figure_motion` answers it (unchanged when the motion is not held).
[[nodiscard]] Result<Json> remove_figure_motion(const runtime::CommandContext& context,
                                                const std::string& figure_id, const std::string& motion_id);

Result<Json> add_custom_figure_motion(const runtime::ArgReader& args, runtime::CommandContext& context);
Result<Json> remove_custom_figure_motion(const runtime::ArgReader& args, runtime::CommandContext& context);
Result<Json> get_custom_motion_path(const runtime::ArgReader& args, runtime::CommandContext& context);
Result<Json> get_custom_figure_details(const runtime::ArgReader& args, runtime::CommandContext& context);

}  // namespace lumora::custom_figures
