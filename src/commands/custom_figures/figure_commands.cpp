/*
 * Answers the commands on stored custom figures, each of which is a folder with model.glb, its
 * record figure.json and perhaps a thumbnail. A command finds the folder from the figure ID, reads
 * the record and either answers from it or changes it and stores it again. The changes to a record
 * run under the lock from hold_record_changes, taken before the record is read and kept until it
 * is stored; otherwise two edits could start from the same record and the later would undo the
 * earlier. The path lookups take no lock and answer null for a file that is not there.
 */
#include "commands/custom_figures/figure_commands.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <vector>

#include "runtime/arg_reader.hpp"
#include "support/files.hpp"
#include "support/unicode_text.hpp"

namespace lumora::custom_figures {
namespace fs = std::filesystem;
namespace {

// The only names a thumbnail is ever stored under: a record edited by hand cannot point elsewhere.
constexpr std::array<std::string_view, 3> kThumbnailNames = {"thumbnail.png", "thumbnail.jpg",
                                                             "thumbnail.webp"};

// The file name extension for the image in `bytes`, judged by its signature only.
std::optional<std::string_view> thumbnail_extension(const std::vector<uint8_t>& bytes) {
  // The length is checked first, so a short input is no match instead of a read past its end. The
  // cast matters where char is signed: there '\x89' is -119 and would never equal the byte 137.
  const auto starts_with = [&](size_t offset, std::string_view signature) {
    return bytes.size() >= offset + signature.size() &&
           std::equal(signature.begin(), signature.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                      [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; });
  };
  if (starts_with(0, "\x89PNG\r\n\x1a\n")) return "png";
  if (starts_with(0, "\xFF\xD8\xFF")) return "jpg";
  // Bytes 4 to 7 of a RIFF file hold its length and are passed over. RIFF alone is not enough,
  // since WAV files begin with it too; the name at offset 8 decides, hence the 12 bytes.
  if (bytes.size() >= 12 && starts_with(0, "RIFF") && starts_with(8, "WEBP")) return "webp";
  return std::nullopt;
}

// The `animations` argument: absent keeps the stored roles; an object replaces them, each role a string
// or null (chosen by name).
Result<std::optional<FigureAnimations>> read_animations_argument(const runtime::ArgReader& args) {
  auto animations = args.optional<Json::object_t>("animations");
  if (!animations) return fail(animations.error());
  // An empty optional inside a successful result means the argument was absent, which the caller
  // must keep apart from roles that were given.
  if (!*animations) return std::optional<FigureAnimations>();
  const Json object(std::move(**animations));
  const JsonMembers members(runtime::invalid_args_subject("command", "update_custom_figure_metadata"),
                            object);
  auto roles = read_animations(members.within("animations", object));
  if (!roles) return fail(roles.error());
  return std::optional(std::move(*roles));
}

// A role naming an added motion must name one the figure holds; a clip's name is the model's business.
Result<void> check_motion_references(const FigureAnimations& animations, const CustomFigureRecord& record) {
  for (const auto& role : {animations.idle, animations.react}) {
    // An unset role or one without the prefix needs no check. With the prefix, the rest of the
    // text is the motion's ID, the same form remove_figure_motion builds to find the roles it must
    // clear.
    if (!role || !role->starts_with(kMotionReferencePrefix)) continue;
    if (!record.find_motion(std::string_view(*role).substr(kMotionReferencePrefix.size())))
      return fail("The animation names a motion the figure does not hold: " + *role);
  }
  return {};
}

}  // namespace

// Entries that are not complete figures are passed over one by one, so a single damaged folder
// does not cost the user the whole list.
Result<Json> list_custom_figures(const runtime::ArgReader&, runtime::CommandContext& context) {
  auto root = custom_models_root(context);
  if (!root) return fail(root.error());
  std::vector<CustomFigureRecord> records;
  std::error_code error;
  for (fs::directory_iterator entry(*root, error); !error && entry != fs::directory_iterator();
       entry.increment(error)) {
    std::error_code ignored;
    // The type is that of the entry itself, so a link to a folder is not listed as a figure.
    if (entry->symlink_status(ignored).type() != fs::file_type::directory) continue;
    const std::string name = to_utf8_lossy(entry->path().filename().native());
    // Imports still in progress live under .staging and are not figures yet.
    if (name == ".staging" || !validate_custom_figure_id(name)) continue;
    if (!path_exists(entry->path() / "model.glb") || !path_exists(entry->path() / "figure.json")) continue;
    if (auto record = read_record(entry->path())) records.push_back(std::move(*record));
  }
  // A failed step also ends the loop, so the error is looked at only here: a listing cut short is
  // reported and not returned as if it were complete.
  if (error) return fail(error);
  // Newest first; equal times keep the listing order.
  std::ranges::stable_sort(records, std::greater<>{}, &CustomFigureRecord::imported_at);
  Json list = Json::array();
  for (const auto& record : records) list.push_back(record.to_json());
  return list;
}

Result<Json> update_custom_figure_metadata(const runtime::ArgReader& args, runtime::CommandContext& context) {
  auto arguments = read_metadata_arguments(args);
  if (!arguments) return fail(arguments.error());
  auto animations = read_animations_argument(args);
  if (!animations) return fail(animations.error());
  auto id = read_figure_id(args);
  if (!id) return fail(id.error());
  auto metadata = validate_metadata(std::move(*arguments));
  if (!metadata) return fail(metadata.error());

  auto dir = figure_dir(*id, context);
  if (!dir) return fail(dir.error());
  // The arguments are all checked by now, so the lock is held just for reading, changing and
  // storing the record.
  const auto changing = hold_record_changes();
  auto record = read_record(*dir);
  if (!record) return fail(record.error());
  if (*animations) {
    // Checked against the record read under the lock, so a motion removed a moment ago is noticed.
    // A refusal returns before anything is stored, and the name and description stay as they were
    // too.
    if (auto named = check_motion_references(**animations, *record); !named) return fail(named.error());
    record->animations = std::move(**animations);
  }
  record->name = std::move(metadata->name);
  record->description = std::move(metadata->description);
  record->display_config = std::move(metadata->display_config);
  record->updated_at = now_timestamp(context);
  return store_record(context, *dir, *record);
}

Result<Json> save_custom_figure_thumbnail(const runtime::ArgReader& args, runtime::CommandContext& context) {
  auto data = args.required<std::vector<uint8_t>>("data");
  if (!data) return fail(data.error());
  auto id = read_figure_id(args);
  if (!id) return fail(id.error());
  if (data->empty() || data->size() > kMaxThumbnailBytes)
    return fail("Thumbnail must be between 1 byte and 5 MiB");
  const auto extension = thumbnail_extension(*data);
  if (!extension) return fail("Thumbnail must be PNG, JPEG, or WebP");

  auto dir = figure_dir(*id, context);
  if (!dir) return fail(dir.error());
  // The extensions png, jpg and webp give exactly the names in kThumbnailNames. A new format has
  // to be added in both places, or get_custom_thumbnail_path answers null for it.
  const std::string file_name = "thumbnail." + std::string(*extension);
  const std::string_view bytes(reinterpret_cast<const char*>(data->data()), data->size());
  // The image is written before the record names it, so a failed write leaves the record
  // untouched.
  if (auto written = write_file_atomically(*dir / file_name, bytes); !written) return fail(written.error());
  const auto changing = hold_record_changes();
  auto record = read_record(*dir);
  if (!record) return fail(record.error());
  record->thumbnail_file = file_name;
  record->updated_at = now_timestamp(context);
  return store_record(context, *dir, *record);
}

Result<Json> get_custom_model_path(const runtime::ArgReader& args, runtime::CommandContext& context) {
  auto dir = figure_dir_of(args, context);
  if (!dir) return fail(dir.error());
  const fs::path model = *dir / "model.glb";
  return is_regular_file_not_link(model) ? Json(path_to_text(model)) : Json(nullptr);
}

Result<Json> get_custom_thumbnail_path(const runtime::ArgReader& args, runtime::CommandContext& context) {
  auto dir = figure_dir_of(args, context);
  if (!dir) return fail(dir.error());
  auto record = read_record(*dir);
  if (!record) return fail(record.error());
  // The stored name is matched before it is joined to the folder, because an absolute path on the
  // right of fs::path's / replaces the left side altogether.
  if (!record->thumbnail_file ||
      std::ranges::find(kThumbnailNames, *record->thumbnail_file) == kThumbnailNames.end()) {
    return nullptr;
  }
  const fs::path thumbnail = *dir / *record->thumbnail_file;
  return is_regular_file_not_link(thumbnail) ? Json(path_to_text(thumbnail)) : Json(nullptr);
}

Result<Json> delete_custom_figure(const runtime::ArgReader& args, runtime::CommandContext& context) {
  auto dir = figure_dir_of(args, context);
  if (!dir) return fail(dir.error());
  // A motion upload finishes on its connection's thread: it must not place a file mid-removal.
  const auto changing = hold_record_changes();
  struct stat info {};
  // A figure that is already gone gives the same null as a fresh delete, but no change is
  // signalled. lstat looks at the entry itself, so a link whose target is missing still counts as
  // present and is removed.
  if (::lstat(dir->c_str(), &info) != 0) return nullptr;
  std::error_code error;
  fs::remove_all(*dir, error);
  if (error) return fail(error);
  // Reached only when the whole folder has gone; a removal that fails part way returns its error
  // above.
  context.emit(kCustomFiguresChanged);
  return nullptr;
}

Result<Json> reveal_custom_figure(const runtime::ArgReader& args, runtime::CommandContext& context) {
  auto dir = figure_dir_of(args, context);
  if (!dir) return fail(dir.error());
  const fs::path model = *dir / "model.glb";
  // Looked for here so that a missing model gets its own message before the file manager is
  // involved.
  if (!path_exists(model)) return fail("Custom figure model is missing");
  if (!context.file_manager) return fail("No file manager is available here");
  return null_unless_failed(context.file_manager->reveal_file(model));
}

}  // namespace lumora::custom_figures
