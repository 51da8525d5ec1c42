/*
 * Each command on a single figure turns a checked identifier into a folder under the store root
 * and works on the `model.glb`, `figure.json` and thumbnail inside it. The two edits read the
 * whole record, change a few fields and pass it to one helper, which replaces the file and then
 * emits the change event. Nothing is cached between calls, so the folders on disk are the only
 * state. The path lookups answer null for an absent model or image, whereas an edit of a figure
 * without a record fails.
 */
#include "commands/custom_figures/figure_commands.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <vector>

#include "commands/custom_figures/figure_store.hpp"
#include "support/files.hpp"
#include "support/unicode_text.hpp"

namespace lumora::custom_figures {
namespace fs = std::filesystem;
namespace {

// The only names a thumbnail is ever stored under: a record edited by hand cannot point elsewhere.
constexpr std::array<std::string_view, 3> kThumbnailNames = {"thumbnail.png", "thumbnail.jpg",
                                                             "thumbnail.webp"};

// Presence and type come first, then the format, which has to hold before the identifier is joined
// to a path.
Result<std::string> read_figure_id(const runtime::ArgReader& args) {
  auto id = args.required<std::string>("id");
  if (!id) return fail(id.error());
  if (auto valid = validate_custom_figure_id(*id); !valid) return fail(valid.error());
  return *id;
}

// The folder of the figure named by a valid identifier, after the store root has been resolved.
Result<fs::path> figure_dir(const std::string& id, const runtime::CommandContext& context) {
  auto root = custom_models_root(context);
  if (!root) return fail(root.error());
  return *root / id;
}

// The identifier argument checked, then its figure's folder: the prologue of the single-figure commands.
Result<fs::path> figure_dir_of(const runtime::ArgReader& args, const runtime::CommandContext& context) {
  auto id = read_figure_id(args);
  if (!id) return fail(id.error());
  return figure_dir(*id, context);
}

// A regular file itself, not a link to one.
bool is_regular_file_not_link(const fs::path& path) {
  // `lstat` describes a link itself where `stat` would follow it, so a link to a regular file
  // gives false, as does a path that cannot be examined.
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The file name extension for the image in `bytes`, judged by its signature only.
std::optional<std::string_view> thumbnail_extension(const std::vector<uint8_t>& bytes) {
  const auto starts_with = [&](size_t offset, std::string_view signature) {
    // The length test comes first so that `std::equal` cannot run past the end of a short image.
    // The cast matters where `char` is signed: 0x89 would otherwise compare as -119 against 137.
    return bytes.size() >= offset + signature.size() &&
           std::equal(signature.begin(), signature.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                      [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; });
  };
  if (starts_with(0, "\x89PNG\r\n\x1a\n")) return "png";
  if (starts_with(0, "\xFF\xD8\xFF")) return "jpg";
  // Bytes 4 to 7 hold the RIFF size, which differs between files, so only bytes 0 to 3 and 8 to 11
  // are compared.
  if (bytes.size() >= 12 && starts_with(0, "RIFF") && starts_with(8, "WEBP")) return "webp";
  return std::nullopt;
}

// Writes the record and announces the change; the record as returned to the caller.
Result<Json> store_record(const runtime::CommandContext& context, const fs::path& figure_dir,
                          const CustomFigureRecord& record) {
  const Json json = record.to_json();
  if (auto written = write_json_atomically(figure_dir / "figure.json", json); !written)
    return fail(written.error());
  // Emitted only once the new record is in place; a failed write has already returned without an
  // event.
  context.emit(kCustomFiguresChanged);
  return json;
}

}  // namespace

Result<Json> list_custom_figures(const runtime::ArgReader&, runtime::CommandContext& context) {
  auto root = custom_models_root(context);
  if (!root) return fail(root.error());
  std::vector<CustomFigureRecord> records;
  std::error_code error;
  // The constructor and `increment` both report through `error`. A failure part way ends the loop
  // and then fails the command, so a partial list is never returned.
  for (fs::directory_iterator entry(*root, error); !error && entry != fs::directory_iterator();
       entry.increment(error)) {
    std::error_code ignored;
    // This is the status of the entry itself, so a link to a folder is skipped, and so is an entry
    // whose status cannot be read.
    if (entry->symlink_status(ignored).type() != fs::file_type::directory) continue;
    const std::string name = to_utf8_lossy(entry->path().filename().native());
    if (name == ".staging" || !validate_custom_figure_id(name)) continue;
    if (!path_exists(entry->path() / "model.glb") || !path_exists(entry->path() / "figure.json")) continue;
    // A record that cannot be read or parsed drops its own figure from the list and leaves the
    // others visible.
    if (auto record = read_record(entry->path())) records.push_back(std::move(*record));
  }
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
  auto id = read_figure_id(args);
  if (!id) return fail(id.error());
  auto metadata = validate_metadata(std::move(*arguments));
  if (!metadata) return fail(metadata.error());

  auto dir = figure_dir(*id, context);
  if (!dir) return fail(dir.error());
  // Starting from the stored record keeps the fields this command does not edit, such as the
  // digest, the import time and the thumbnail name.
  auto record = read_record(*dir);
  if (!record) return fail(record.error());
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
  // The name is built from the detected signature, not from anything the caller says, so it is one
  // of `kThumbnailNames` and the path lookup will accept it.
  const std::string file_name = "thumbnail." + std::string(*extension);
  const std::string_view bytes(reinterpret_cast<const char*>(data->data()), data->size());
  // The image goes first and the record that names it second, so a failed image write leaves the
  // record as it was.
  if (auto written = write_file_atomically(*dir / file_name, bytes); !written) return fail(written.error());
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
  // The stored name is compared with the fixed list before it is joined to the folder. A value
  // such as `../other.png` gives null, as does a record without a thumbnail.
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
  struct stat info {};
  // Deleting a figure that is already gone succeeds quietly, with no event because nothing
  // changed.
  if (::lstat(dir->c_str(), &info) != 0) return nullptr;
  std::error_code error;
  // `remove_all` deletes links without following them, so files that a link in the folder points
  // to are untouched.
  fs::remove_all(*dir, error);
  if (error) return fail(error);
  context.emit(kCustomFiguresChanged);
  return nullptr;
}

Result<Json> reveal_custom_figure(const runtime::ArgReader& args, runtime::CommandContext& context) {
  auto dir = figure_dir_of(args, context);
  if (!dir) return fail(dir.error());
  const fs::path model = *dir / "model.glb";
  // Here a missing model is an error, unlike in the path lookup, because there is nothing to show
  // the user.
  if (!path_exists(model)) return fail("Custom figure model is missing");
  if (!context.file_manager) return fail("No file manager is available here");
  return null_unless_failed(context.file_manager->reveal_file(model));
}

}  // namespace lumora::custom_figures
