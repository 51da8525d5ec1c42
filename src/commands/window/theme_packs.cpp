/*
 * Reports the theme pack directory and lists the packs in it. The listing walks the
 * subdirectories, reads each one's manifest.json into an entry of fixed members, adds the folder's
 * path and sorts by name. A folder without a usable manifest is left out without an error, while a
 * failure to walk the directory itself fails the whole call.
 */
#include "commands/window/theme_packs.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "support/files.hpp"
#include "support/json_file.hpp"
#include "support/json_members.hpp"
#include "support/unicode_text.hpp"

namespace lumora::window {
namespace fs = std::filesystem;
namespace {

Result<fs::path> theme_packs_dir(const runtime::CommandContext& context) {
  auto data_dir = context.app_data_dir();
  if (!data_dir) return data_dir;
  return ensure_directory(*data_dir / "theme-packs");
}

// The listed members of a manifest in their fixed order, or nullopt when a required one is missing or
// any has the wrong type; such a pack is skipped.
std::optional<Json> read_manifest(const Json& document) {
  if (!document.is_object()) return std::nullopt;
  const JsonMembers members("Theme pack manifest", document);
  Json entry = Json::object();
  for (const char* key : {"id", "name", "version"}) {
    auto text = members.required<std::string>(key);
    if (!text) return std::nullopt;
    entry[key] = std::move(*text);
  }
  // An absent optional member is answered as null, so entries share the same members; one of the
  // wrong type still drops the pack.
  for (const char* key : {"description", "author", "pack_type"}) {
    auto text = members.optional<std::string>(key);
    if (!text) return std::nullopt;
    entry[key] = *text ? Json(std::move(**text)) : Json(nullptr);
  }
  return entry;
}

}  // namespace

Result<Json> get_theme_packs_dir(const runtime::ArgReader&, runtime::CommandContext& context) {
  auto dir = theme_packs_dir(context);
  if (!dir) return fail(dir.error());
  return path_to_text(*dir);
}

Result<Json> list_installed_theme_packs(const runtime::ArgReader&, runtime::CommandContext& context) {
  auto dir = theme_packs_dir(context);
  if (!dir) return fail(dir.error());

  std::error_code error;
  fs::directory_iterator listing(*dir, error);
  if (error) return fail(error);

  std::vector<Json> packs;
  for (; listing != fs::directory_iterator(); listing.increment(error)) {
    // Kept apart from error, so an entry that cannot be examined is skipped and does not fail the
    // listing.
    std::error_code ignored;
    if (!listing->is_directory(ignored)) continue;
    const auto manifest_path = listing->path() / "manifest.json";
    auto document = read_json_file_if_present(manifest_path, "");
    if (!document || !*document) continue;
    if (auto entry = read_manifest(**document)) {
      (*entry)["path"] = path_to_text(listing->path());
      packs.push_back(std::move(*entry));
    }
  }
  // A failed increment turns the iterator into the end one, so the loop stops as if finished; only
  // this test tells a partial listing from a full one.
  if (error) return fail(error);

  // std::string compares bytes as unsigned char: ascending UTF-8 byte order, prefixes first.
  std::ranges::stable_sort(packs, {}, [](const Json& pack) -> const std::string& {
    return pack.at("name").get_ref<const std::string&>();
  });
  return Json(std::move(packs));
}

}  // namespace lumora::window
