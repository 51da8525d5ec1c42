/*
 * Adds motions to custom figures, removes them and finds them again. A new motion, whether copied
 * from a path or uploaded in pieces, passes through PendingMotion: begin checks the figure and
 * creates a pending file in its motions folder, the bytes are written there, and finish inspects
 * them, puts the file in place and adds the motion to the record. Checking and changing the record
 * happen under the lock from hold_record_changes, which begin expects its caller to hold and
 * finish takes for itself. Adding places the file before the record names it, and removing goes
 * the other way round.
 */
#include "commands/custom_figures/figure_motions.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "commands/custom_figures/figure_store.hpp"
#include "commands/custom_figures/import_staging.hpp"
#include "support/files.hpp"
#include "support/unicode_text.hpp"
#include "support/uuid.hpp"

namespace lumora::custom_figures {
namespace fs = std::filesystem;
namespace {

// A malformed ID is an error of its own here; without the check it would pass for a motion the
// figure does not hold.
Result<std::string> read_motion_id(const runtime::ArgReader& args) {
  auto motion_id = args.required<std::string>("motionId");
  if (!motion_id) return fail(motion_id.error());
  if (!is_motion_id(*motion_id)) return fail("Motion ID is malformed");
  return *motion_id;
}

// Looks at the name alone, in any letter case, so "Wave.VRMA" passes. Whether the content is a
// motion is decided by check_motion once the bytes are there.
Result<void> require_motion_name(std::string_view file_name) {
  if (lower_case_extension(fs::path(file_name)) != "vrma") return fail(kNotAMotion);
  return {};
}

// Asked twice for each motion: in begin, to refuse before any bytes are copied, and in finish,
// because other motions may have been added since.
Result<void> require_room(const CustomFigureRecord& record) {
  if (record.motions.size() >= kMaxMotionsPerFigure) return fail(kTooManyMotions);
  return {};
}

}  // namespace

// A missing animation and one that moves no human bone get different messages, so the order of the
// last two checks matters: the second reads what the first found present.
Result<void> check_motion(const CustomGlbInspection& inspection) {
  // Whatever would block a model blocks a motion, except that it has no meshes.
  const bool well_formed = inspection.classification != Classification::Unsupported &&
                           std::ranges::all_of(inspection.errors, [](const std::string& finding) {
                             return finding == kNoMeshesFinding;
                           });
  if (!well_formed || !inspection.vrm_animation) return fail(kNotAMotion);
  if (!inspection.vrm_animation->moves_a_human_bone) return fail(kMotionMovesNothing);
  return {};
}

// The name shown for a motion, taken from its file: "  wave .vrma" has the stem "  wave ", which
// is trimmed to "wave". A name the text check refuses becomes "Motion", so a bad name never stops
// an import.
std::string motion_name_of(std::string_view source_file_name) {
  const std::string stem = to_utf8_lossy(fs::path(source_file_name).stem().native());
  const std::string_view trimmed = trim_unicode_whitespace(stem);
  // Cut before it is checked, so that a long name is shortened rather than refused.
  auto name = validate_text_field(first_characters(trimmed, kMaxNameCharacters), "Motion name",
                                  kMaxNameCharacters, true);
  return name ? std::move(*name) : std::string("Motion");
}

PendingMotion::PendingMotion(fs::path figure_dir, std::string motion_id, std::string name,
                             PendingFile pending)
    : figure_dir_(std::move(figure_dir)),
      motion_id_(std::move(motion_id)),
      name_(std::move(name)),
      pending_(std::move(pending)) {}

// The lock parameter is not used; it makes the caller show that it holds the lock while the record
// is read and the pending file is created.
Result<PendingMotion> PendingMotion::begin(const std::unique_lock<std::mutex>& /*changing*/,
                                           const runtime::CommandContext& context,
                                           const std::string& figure_id, std::string_view source_file_name) {
  if (auto named = require_motion_name(source_file_name); !named) return fail(named.error());
  if (auto valid = validate_custom_figure_id(figure_id); !valid) return fail(valid.error());
  auto dir = figure_dir(figure_id, context);
  if (!dir) return fail(dir.error());
  auto record = read_record(*dir);
  if (!record) return fail(record.error());
  if (auto room = require_room(*record); !room) return fail(room.error());
  std::string motion_id = new_uuid_v4();
  // Only the one folder: a figure deleted by another process meanwhile must not come back as an empty one.
  const fs::path motions_dir = *dir / "motions";
  if (::mkdir(motions_dir.c_str(), 0755) != 0) {
    const std::error_code error = last_system_error();
    // mkdir reports this when the figure's own folder is missing. A motions folder that already
    // exists is the usual case from the second motion on and is no error.
    if (error == std::errc::no_such_file_or_directory) return fail(kFigureGone);
    if (error != std::errc::file_exists) return fail(error);
  }
  auto pending = PendingFile::create(*dir / motion_file(motion_id));
  if (!pending) return fail(pending.error());
  return PendingMotion(std::move(*dir), std::move(motion_id), motion_name_of(source_file_name),
                       std::move(*pending));
}

// Takes the lock itself, so the caller must have let go of it: a std::mutex locked again by the
// same thread would hang. The inspection runs before that, so other changes need not wait for a
// file to be parsed.
Result<Json> PendingMotion::finish(std::string sha256, const runtime::CommandContext& context) {
  auto inspection = inspect_glb(pending_.path());
  if (!inspection) return fail(inspection.error());
  if (auto usable = check_motion(*inspection); !usable) return fail(usable.error());

  const auto changing = hold_record_changes();
  auto record = read_record(figure_dir_);
  if (!record) return fail(record.error());
  // With one place left, two motions can both pass begin; the second to get here finds the figure
  // full and is refused before its file is placed.
  if (auto room = require_room(*record); !room) return fail(room.error());
  const CustomFigureMotion motion{
      .id = motion_id_, .name = name_, .bytes = inspection->bytes, .sha256 = std::move(sha256)};
  if (auto placed = pending_.commit(); !placed) return fail(placed.error());
  record->motions.push_back(motion);
  record->updated_at = now_timestamp(context);
  auto stored = store_record(context, figure_dir_, *record);
  // The record does not name it: the file would only take up room.
  if (!stored) ::unlink((figure_dir_ / motion.file()).c_str());
  return stored;
}

MotionUpload::MotionUpload(PendingMotion motion, HashingFileWriter writer, uint64_t announced_bytes)
    : motion_(std::move(motion)), writer_(std::move(writer)), announced_bytes_(announced_bytes) {}

Result<MotionUpload> MotionUpload::begin(const runtime::CommandContext& context, const std::string& figure_id,
                                         std::string_view source_file_name, uint64_t announced_bytes) {
  if (auto named = require_motion_name(source_file_name); !named) return fail(named.error());
  if (announced_bytes > kMaxMotionBytes) return fail(kMotionTooLarge);
  // Created by name under the lock, so a delete running meanwhile never finds a new file in its way.
  const auto changing = hold_record_changes();
  auto motion = PendingMotion::begin(changing, context, figure_id, source_file_name);
  if (!motion) return fail(motion.error());
  auto writer = HashingFileWriter::create(motion->path(), kMaxMotionBytes);
  if (!writer) return fail(writer.error());
  return MotionUpload(std::move(*motion), std::move(*writer), announced_bytes);
}

Result<void> MotionUpload::append(std::string_view piece) {
  // Compared with what is left, so no sum can overflow. The difference cannot go below zero, as no
  // piece beyond the announced length is let through: with 10 bytes announced and 7 written, a
  // piece of 3 fits and one of 4 is refused.
  if (piece.size() > announced_bytes_ - writer_.bytes())
    return fail("The upload is longer than it announced");
  return writer_.append(piece);
}

Result<Json> MotionUpload::finish(const runtime::CommandContext& context) {
  if (writer_.bytes() != announced_bytes_) {
    return fail("The upload ended after " + std::to_string(writer_.bytes()) + " of " +
                std::to_string(announced_bytes_) + " bytes");
  }
  // The writer is finished first, because motion_.finish opens the file again by its path to
  // inspect it.
  auto sha256 = writer_.finish();
  if (!sha256) return fail(sha256.error());
  return motion_.finish(std::move(*sha256), context);
}

Result<Json> add_custom_figure_motion(const runtime::ArgReader& args, runtime::CommandContext& context) {
  auto id = read_figure_id(args);
  if (!id) return fail(id.error());
  auto path = args.required<fs::path>("path");
  if (!path) return fail(path.error());
  if (auto named = require_motion_name(path->filename().native()); !named) return fail(named.error());
  // Checked and copied through one opening, and cut off at the cap should it grow meanwhile.
  auto file = open_regular_file(*path, "Selected path is not a file");
  if (!file) return fail(file.error());
  struct stat info {};
  if (::fstat(file->get(), &info) != 0) return fail(last_system_error());
  // Refuses a file that is already too large before a pending file is made for it; the cap given
  // to copy_and_hash covers one that grows later.
  if (static_cast<uint64_t>(info.st_size) > kMaxMotionBytes) return fail(kMotionTooLarge);
  auto changing = hold_record_changes();
  auto motion = PendingMotion::begin(changing, context, *id, file_name_or(*path, "motion.vrma"));
  if (!motion) return fail(motion.error());
  auto sha256 = copy_and_hash(*file, motion->path(), kMaxMotionBytes);
  // Held during the copy, so a delete in this process cannot remove the folder under it, and
  // released here because finish locks again.
  changing.unlock();
  if (!sha256)
    return fail(sha256.error() == larger_than_text(kMaxMotionBytes) ? kMotionTooLarge : sha256.error());
  return motion->finish(std::move(*sha256), context);
}

Result<Json> remove_figure_motion(const runtime::CommandContext& context, const std::string& figure_id,
                                  const std::string& motion_id) {
  auto dir = figure_dir(figure_id, context);
  if (!dir) return fail(dir.error());
  const auto changing = hold_record_changes();
  auto record = read_record(*dir);
  if (!record) return fail(record.error());
  const CustomFigureMotion* motion = record->find_motion(motion_id);
  // Already gone: nothing changes.
  if (!motion) return record->to_json();
  // Worked out before the erase, which leaves the motion pointer no longer valid.
  const fs::path file = *dir / motion->file();
  std::erase_if(record->motions, [&](const CustomFigureMotion& held) { return held.id == motion_id; });
  const std::string reference = std::string(kMotionReferencePrefix) + motion_id;
  // A role that used this motion is cleared, as check_motion_references would refuse it at the
  // next edit. An unset role never equals the reference.
  for (auto* role : {&record->animations.idle, &record->animations.react}) {
    if (*role == reference) role->reset();
  }
  record->updated_at = now_timestamp(context);
  // The record first: a crash in between leaves a file nobody names, never a name without its file.
  auto stored = store_record(context, *dir, *record);
  // The file stays when storing fails, since the record on disk may still name it.
  if (!stored) return stored;
  std::error_code ignored;
  fs::remove(file, ignored);
  return stored;
}

Result<Json> remove_custom_figure_motion(const runtime::ArgReader& args, runtime::CommandContext& context) {
  auto id = read_figure_id(args);
  if (!id) return fail(id.error());
  auto motion_id = read_motion_id(args);
  if (!motion_id) return fail(motion_id.error());
  return remove_figure_motion(context, *id, *motion_id);
}

Result<Json> get_custom_motion_path(const runtime::ArgReader& args, runtime::CommandContext& context) {
  auto dir = figure_dir_of(args, context);
  if (!dir) return fail(dir.error());
  auto motion_id = read_motion_id(args);
  if (!motion_id) return fail(motion_id.error());
  auto record = read_record(*dir);
  if (!record) return fail(record.error());
  const CustomFigureMotion* motion = record->find_motion(*motion_id);
  // An ID the record does not hold gives null, just as a motion whose file is missing or is a link
  // does. The path comes from the record's entry, not from the argument.
  if (!motion) return nullptr;
  const fs::path file = *dir / motion->file();
  return is_regular_file_not_link(file) ? Json(path_to_text(file)) : Json(nullptr);
}

Result<Json> get_custom_figure_details(const runtime::ArgReader& args, runtime::CommandContext& context) {
  auto dir = figure_dir_of(args, context);
  if (!dir) return fail(dir.error());
  auto inspection = inspect_glb(*dir / "model.glb");
  if (!inspection) return fail(inspection.error());
  // The model is inspected afresh on each call, and three of its facts are passed on. at() throws
  // for a missing key, so to_json has to keep all three names.
  const Json facts = inspection->to_json();
  return Json{{"vrm", facts.at("vrm")}, {"clips", facts.at("clips")}, {"warnings", facts.at("warnings")}};
}

}  // namespace lumora::custom_figures
