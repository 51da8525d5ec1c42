/*
 * Reads, checks and writes custom figure records and resolves the folders they are kept in.
 * Command arguments are picked up by read_metadata_arguments and are fit to store only after
 * validate_metadata; identifiers are checked by read_figure_id before figure_dir turns them into
 * paths. A stored record comes in through read_record and from_json and goes back through
 * store_record, which serialises it, replaces `figure.json` and emits the change event. The one
 * piece of shared state is the mutex behind hold_record_changes; neither read_record nor
 * store_record takes it, so a caller must hold it from the read until the write.
 */
#include "commands/custom_figures/figure_store.hpp"

#include <sys/stat.h>
#include <unicode/utf8.h>

#include <algorithm>

#include "support/files.hpp"
#include "support/json_file.hpp"
#include "support/json_members.hpp"
#include "support/timestamp.hpp"
#include "support/unicode_text.hpp"
#include "support/uuid.hpp"

namespace lumora::custom_figures {
namespace fs = std::filesystem;
namespace {

// An unset role is left out rather than written as null, so a figure with only `idle` set gives an
// object with that one member.
Json animations_json(const FigureAnimations& animations) {
  Json json = Json::object();
  if (animations.idle) json["idle"] = *animations.idle;
  if (animations.react) json["react"] = *animations.react;
  return json;
}

}  // namespace

bool is_motion_id(std::string_view id) {
  // The length of 36 is 32 hexadecimal digits and 4 hyphens. Case is tested apart because `A` to
  // `F` spell the same UUID as `a` to `f` but would give another file name.
  return id.size() == 36 && is_uuid_text(id) &&
         std::ranges::none_of(id, [](char c) { return c >= 'A' && c <= 'F'; });
}

Json motion_entry_json(const CustomFigureMotion& motion, MotionEntryForm form) {
  // `file` is derived from the identifier and not held on its own, which is what lets
  // read_motion_entry compare the two.
  Json json = {{"id", motion.id}, {"name", motion.name}, {"file", motion.file()}};
  if (form == MotionEntryForm::Record) json["bytes"] = motion.bytes;
  json["sha256"] = motion.sha256;
  return json;
}

// Fills the motion member by member and stops at the first one that cannot be read. In the
// Manifest form `bytes` stays 0, so a caller must set the size itself before the motion goes into
// a record.
Result<CustomFigureMotion> read_motion_entry(const JsonMembers& members, MotionEntryForm form) {
  CustomFigureMotion motion;
  std::string file;
  for (auto [key, field] : {std::pair{"id", &motion.id}, std::pair{"name", &motion.name},
                            std::pair{"file", &file}, std::pair{"sha256", &motion.sha256}}) {
    auto text = members.required<std::string>(key);
    if (!text) return fail(text.error());
    *field = std::move(*text);
  }
  if (form == MotionEntryForm::Record) {
    auto bytes = members.required<uint64_t>("bytes");
    if (!bytes) return fail(bytes.error());
    motion.bytes = *bytes;
  }
  // A matching `file` alone proves nothing, since an identifier such as `../x` would match its own
  // `motions/../x.vrma`; the identifier has to be a plain UUID as well.
  if (!is_motion_id(motion.id) || file != motion.file()) {
    return fail(form == MotionEntryForm::Record
                    ? "Custom figure record names a motion file that is not its own: " + file
                    : std::string("Package manifest contains an unsupported file mapping"));
  }
  return motion;
}

Json motions_to_json(const std::vector<CustomFigureMotion>& motions) {
  Json list = Json::array();
  for (const auto& motion : motions) list.push_back(motion_entry_json(motion, MotionEntryForm::Record));
  return list;
}

Result<std::vector<CustomFigureMotion>> read_motions(const JsonMembers& members, std::string_view key) {
  const Json* list = members.find(key);
  // to_json leaves the array out when there are no motions, so absence is an empty list and not an
  // error.
  if (!list) return std::vector<CustomFigureMotion>{};
  if (!list->is_array()) return fail(members.mismatch(key, "an array", *list));
  std::vector<CustomFigureMotion> motions;
  for (size_t index = 0; index < list->size(); ++index) {
    // The path is built from key and index so that an error can name the entry; one bad entry
    // fails the whole list.
    const std::string path = element_path(key, index);
    const Json& entry = (*list)[index];
    if (!entry.is_object()) return fail(members.mismatch(path, "an object", entry));
    auto motion = read_motion_entry(members.within(path, entry), MotionEntryForm::Record);
    if (!motion) return fail(motion.error());
    motions.push_back(std::move(*motion));
  }
  return motions;
}

Json CustomFigureRecord::to_json() const {
  // `thumbnailFile` is present in each record, as null when there is no thumbnail, while the two
  // groups below are left out when empty.
  Json json = {{"schemaVersion", schema_version},
               {"id", id},
               {"name", name},
               {"description", description},
               {"sourceFileName", source_file_name},
               {"bytes", bytes},
               {"sha256", sha256},
               {"importedAt", imported_at},
               {"updatedAt", updated_at},
               // A round trip through the sorted type orders the members at every depth.
               {"displayConfig", Json(SortedJson(display_config))},
               {"thumbnailFile", thumbnail_file ? Json(*thumbnail_file) : Json(nullptr)}};
  if (!animations.empty()) json["animations"] = animations_json(animations);
  if (!motions.empty()) json["motions"] = motions_to_json(motions);
  return json;
}

const CustomFigureMotion* CustomFigureRecord::find_motion(std::string_view motion_id) const {
  // A linear search giving the first match. The pointer leads into `motions`, so it is void once
  // that vector is changed or the record is gone.
  const auto found = std::ranges::find(motions, motion_id, &CustomFigureMotion::id);
  return found == motions.end() ? nullptr : &*found;
}

Result<FigureAnimations> read_animations(const JsonMembers& members) {
  FigureAnimations animations;
  // Only the type is checked here; a `motion:` reference is not compared with the motions the
  // record lists.
  for (auto [key, field] : {std::pair{"idle", &animations.idle}, std::pair{"react", &animations.react}}) {
    auto role = members.optional<std::string>(key);
    if (!role) return fail(role.error());
    *field = std::move(*role);
  }
  return animations;
}

Result<CustomFigureRecord> CustomFigureRecord::from_json(const Json& json) {
  auto members = JsonMembers::of_object("Custom figure record", json);
  if (!members) return fail(members.error());
  // Filled piece by piece but returned only when complete: any failure drops it, so a caller never
  // gets a half-read record.
  CustomFigureRecord record;
  auto schema = members->required<int32_t>("schemaVersion");
  if (!schema) return fail(schema.error());
  record.schema_version = *schema;
  for (auto [key, field] :
       {std::pair{"id", &record.id}, std::pair{"name", &record.name},
        std::pair{"description", &record.description}, std::pair{"sourceFileName", &record.source_file_name},
        std::pair{"sha256", &record.sha256}, std::pair{"importedAt", &record.imported_at},
        std::pair{"updatedAt", &record.updated_at}}) {
    auto text = members->required<std::string>(key);
    if (!text) return fail(text.error());
    *field = std::move(*text);
  }
  auto bytes = members->required<uint64_t>("bytes");
  if (!bytes) return fail(bytes.error());
  record.bytes = *bytes;
  // Asking for the object type makes an array or a scalar fail here, so `display_config` is an
  // object in each record read.
  auto config = members->required<Json::object_t>("displayConfig");
  if (!config) return fail(config.error());
  record.display_config = std::move(*config);
  auto thumbnail = members->optional<std::string>("thumbnailFile");
  if (!thumbnail) return fail(thumbnail.error());
  record.thumbnail_file = std::move(*thumbnail);
  if (const Json* animations = members->find("animations")) {
    if (!animations->is_object()) return fail(members->mismatch("animations", "an object", *animations));
    auto roles = read_animations(members->within("animations", *animations));
    if (!roles) return fail(roles.error());
    record.animations = std::move(*roles);
  }
  auto motions = read_motions(*members, "motions");
  if (!motions) return fail(motions.error());
  record.motions = std::move(*motions);
  return record;
}

Result<fs::path> custom_models_root(const runtime::CommandContext& context) {
  auto data_dir = context.app_data_dir();
  if (!data_dir) return fail(data_dir.error());
  const fs::path root = *data_dir / "custom-models";
  std::error_code error;
  // Making the inner folder also makes `custom-models` and its missing parents. Folders that exist
  // already are no error, so each call may repeat this.
  fs::create_directories(root / ".staging", error);
  if (error) return fail(error);
  return root;
}

Result<void> validate_custom_figure_id(std::string_view id) {
  if (!id.starts_with("user-")) return fail("Custom figure ID must start with user-");
  // 5 is the length of `user-`. The rest has to be a UUID, which also keeps path separators out of
  // the folder name figure_dir builds.
  if (!is_uuid_text(id.substr(5))) return fail("Custom figure ID is malformed");
  return {};
}

Result<void> validate_operation_id(std::string_view id) {
  if (!is_uuid_text(id)) return fail("Import operation ID is malformed");
  return {};
}

// Trims first, so the limit applies to what is stored, and counts code points, not bytes: 80
// letters `é` take 160 bytes and still fit a limit of 80. The scan runs to the end, so a text that
// is too long and also has control characters is reported as too long.
Result<std::string> validate_text_field(std::string_view text, std::string_view label, size_t max_characters,
                                        bool required) {
  const std::string_view trimmed = trim_unicode_whitespace(text);
  const std::string name(label);
  if (required && trimmed.empty()) return fail(name + " is required");
  size_t characters = 0;
  bool control = false;
  const auto* bytes = reinterpret_cast<const uint8_t*>(trimmed.data());
  const auto length = static_cast<int32_t>(trimmed.size());
  for (int32_t offset = 0; offset < length;) {
    UChar32 c;
    // U8_NEXT moves `offset` past one code point and gives a negative value for ill-formed UTF-8.
    // Being below 0x20, that counts as a control character in the test below, so broken text is
    // refused too.
    U8_NEXT(bytes, offset, length, c);
    ++characters;
    // Line feed is the one control character allowed; a tab inside the text is refused, as are DEL
    // and the range up to 0x9F.
    control = control || (c < 0x20 && c != 0x0A) || (c >= 0x7F && c <= 0x9F);
  }
  if (characters > max_characters) {
    return fail(name + " must be at most " + std::to_string(max_characters) + " characters");
  }
  if (control) return fail(name + " contains unsupported control characters");
  return std::string(trimmed);
}

Result<void> validate_display_config(const Json& config) {
  if (!config.is_object()) return fail("Display configuration must be a JSON object");
  // The limit is on the compact form in UTF-8 bytes, so `{"a":1}` counts 7, although the record is
  // stored indented and takes more. `replace` keeps dump from throwing on invalid UTF-8.
  if (config.dump(-1, ' ', false, Json::error_handler_t::replace).size() > kMaxDisplayConfigBytes) {
    return fail("Display configuration is too large");
  }
  return {};
}

Result<FigureMetadata> read_metadata_arguments(const runtime::ArgReader& args) {
  auto name = args.required<std::string>("name");
  if (!name) return fail(name.error());
  auto description = args.required<std::string>("description");
  if (!description) return fail(description.error());
  auto config = args.required<Json>("displayConfig");
  if (!config) return fail(config.error());
  return FigureMetadata{std::move(*name), std::move(*description), std::move(*config)};
}

// Gives back a new value with the trimmed texts; storing the one passed in would keep the outer
// white space.
Result<FigureMetadata> validate_metadata(FigureMetadata metadata) {
  auto name = validate_text_field(metadata.name, "Name", kMaxNameCharacters, true);
  if (!name) return fail(name.error());
  auto description = validate_text_field(metadata.description, "Description", 1000, false);
  if (!description) return fail(description.error());
  if (auto valid = validate_display_config(metadata.display_config); !valid) return fail(valid.error());
  return FigureMetadata{std::move(*name), std::move(*description), std::move(metadata.display_config)};
}

Result<std::string> read_figure_id(const runtime::ArgReader& args) {
  auto id = args.required<std::string>("id");
  if (!id) return fail(id.error());
  if (auto valid = validate_custom_figure_id(*id); !valid) return fail(valid.error());
  return *id;
}

// Appends the identifier as it is and does not look whether the folder exists. `id` must have
// passed validate_custom_figure_id: the path operator drops the root when its right side is an
// absolute path.
Result<fs::path> figure_dir(const std::string& id, const runtime::CommandContext& context) {
  auto root = custom_models_root(context);
  if (!root) return fail(root.error());
  return *root / id;
}

Result<fs::path> figure_dir_of(const runtime::ArgReader& args, const runtime::CommandContext& context) {
  // The identifier comes first, so a malformed one fails before custom_models_root creates
  // folders.
  auto id = read_figure_id(args);
  if (!id) return fail(id.error());
  return figure_dir(*id, context);
}

bool is_regular_file_not_link(const fs::path& path) {
  struct stat info {};
  // lstat examines the last component itself, where stat would follow a link. A missing file or
  // any other error gives false.
  return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::unique_lock<std::mutex> hold_record_changes() {
  // One mutex for the whole process, so changes to different figures wait for each other too. It
  // is not recursive: a thread that holds the lock must not call this again.
  static std::mutex changes;
  return std::unique_lock(changes);
}

Result<Json> store_record(const runtime::CommandContext& context, const fs::path& figure_dir,
                          const CustomFigureRecord& record) {
  const Json json = record.to_json();
  // The event goes out only after the write has succeeded, so a listener that reads the record on
  // it finds the new content; a failed write announces nothing.
  if (auto written = write_json_atomically(figure_dir / "figure.json", json); !written)
    return fail(written.error());
  context.emit(kCustomFiguresChanged);
  return json;
}

Result<void> write_json_atomically(const fs::path& target, const Json& record) {
  // Invalid UTF-8 becomes U+FFFD, where the default handler would throw.
  return write_file_atomically(target, record.dump(2, ' ', false, Json::error_handler_t::replace));
}

Result<CustomFigureRecord> read_record(const fs::path& figure_dir) {
  auto json = read_json_file_if_present(figure_dir / "figure.json", "");
  if (!json) return fail(json.error());
  // An absent file comes back as an empty optional and is turned here into the system's own "no
  // such file" error, so callers have one kind of failure to handle.
  if (!*json) return fail(std::make_error_code(std::errc::no_such_file_or_directory));
  return CustomFigureRecord::from_json(**json);
}

std::string now_timestamp(const runtime::CommandContext& context) {
  return rfc3339_utc_millis(context.clock());
}

}  // namespace lumora::custom_figures
