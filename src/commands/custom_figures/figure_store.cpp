#include "commands/custom_figures/figure_store.hpp"

#include <unicode/utf8.h>

#include "support/files.hpp"
#include "support/json_file.hpp"
#include "support/json_members.hpp"
#include "support/timestamp.hpp"
#include "support/unicode_text.hpp"
#include "support/uuid.hpp"

namespace lumora::custom_figures {
namespace fs = std::filesystem;

Json CustomFigureRecord::to_json() const {
  return {{"schemaVersion", schema_version},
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
}

Result<CustomFigureRecord> CustomFigureRecord::from_json(const Json& json) {
  auto members = JsonMembers::of_object("Custom figure record", json);
  if (!members) return fail(members.error());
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
  auto config = members->required<Json::object_t>("displayConfig");
  if (!config) return fail(config.error());
  record.display_config = std::move(*config);
  auto thumbnail = members->optional<std::string>("thumbnailFile");
  if (!thumbnail) return fail(thumbnail.error());
  record.thumbnail_file = std::move(*thumbnail);
  return record;
}

Result<fs::path> custom_models_root(const runtime::CommandContext& context) {
  auto data_dir = context.app_data_dir();
  if (!data_dir) return fail(data_dir.error());
  const fs::path root = *data_dir / "custom-models";
  std::error_code error;
  fs::create_directories(root / ".staging", error);
  if (error) return fail(error);
  return root;
}

Result<void> validate_custom_figure_id(std::string_view id) {
  if (!id.starts_with("user-")) return fail("Custom figure ID must start with user-");
  if (!is_uuid_text(id.substr(5))) return fail("Custom figure ID is malformed");
  return {};
}

Result<void> validate_operation_id(std::string_view id) {
  if (!is_uuid_text(id)) return fail("Import operation ID is malformed");
  return {};
}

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
    U8_NEXT(bytes, offset, length, c);
    ++characters;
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

Result<FigureMetadata> validate_metadata(FigureMetadata metadata) {
  auto name = validate_text_field(metadata.name, "Name", 80, true);
  if (!name) return fail(name.error());
  auto description = validate_text_field(metadata.description, "Description", 1000, false);
  if (!description) return fail(description.error());
  if (auto valid = validate_display_config(metadata.display_config); !valid) return fail(valid.error());
  return FigureMetadata{std::move(*name), std::move(*description), std::move(metadata.display_config)};
}

Result<void> write_json_atomically(const fs::path& target, const Json& record) {
  return write_file_atomically(target, record.dump(2, ' ', false, Json::error_handler_t::replace));
}

Result<CustomFigureRecord> read_record(const fs::path& figure_dir) {
  auto json = read_json_file_if_present(figure_dir / "figure.json", "");
  if (!json) return fail(json.error());
  if (!*json) return fail(std::make_error_code(std::errc::no_such_file_or_directory));
  return CustomFigureRecord::from_json(**json);
}

std::string now_timestamp(const runtime::CommandContext& context) {
  return rfc3339_utc_millis(context.clock());
}

}  // namespace lumora::custom_figures
