/*
 * Finds a figure's `model.glb` among the resources or in the cache, and lists the cached figures
 * with their versions. Both lookups validate petId before it becomes part of a path, and answer
 * null, not an error, when the model is absent. Cache queries go through model_cache_dir, so even
 * a lookup creates the folder if needed.
 */
#include "commands/models/model_locations.hpp"

#include <algorithm>

#include "commands/models/pet_id.hpp"
#include "support/files.hpp"
#include "support/unicode_text.hpp"

namespace lumora::models {
namespace fs = std::filesystem;
namespace {

Json existing_path_or_null(const fs::path& path) {
  return path_exists(path) ? Json(path_to_text(path)) : Json(nullptr);
}

// The trimmed text of `version.txt`, or null when it is missing, unreadable or not UTF-8.
Json cached_version(const fs::path& figure_dir) {
  auto text = read_file_if_present(figure_dir / "version.txt");
  // The order matters: a failed read, then an absent file, must be ruled out before the text is
  // dereferenced.
  if (!text || !*text || !is_valid_utf8(**text)) return nullptr;
  return std::string(trim_unicode_whitespace(**text));
}

}  // namespace

Result<fs::path> model_cache_dir(const runtime::CommandContext& context) {
  auto data_dir = context.app_data_dir();
  if (!data_dir) return data_dir;
  return ensure_directory(*data_dir / "models");
}

Result<Json> get_bundled_model_path(const runtime::ArgReader& args, runtime::CommandContext& context) {
  auto pet_id = args.required<std::string>("petId");
  if (!pet_id) return fail(pet_id.error());
  if (!context.resource_dir) return fail(context.resource_dir.error());
  if (auto valid = validate_pet_id(*pet_id); !valid) return fail(valid.error());
  // A well-formed id outside the list is an error, whereas a listed one whose file is absent gives
  // null.
  if (std::ranges::find(kBuiltinFigures, *pet_id) == kBuiltinFigures.end())
    return fail("Unknown bundled model");
  return existing_path_or_null(*context.resource_dir / "models" / *pet_id / "model.glb");
}

Result<Json> get_local_model_path(const runtime::ArgReader& args, runtime::CommandContext& context) {
  auto pet_id = args.required<std::string>("petId");
  if (!pet_id) return fail(pet_id.error());
  if (auto valid = validate_pet_id(*pet_id); !valid) return fail(valid.error());
  auto cache = model_cache_dir(context);
  if (!cache) return fail(cache.error());
  // Only a completed download counts; a pending sibling alone is an unfinished one.
  return existing_path_or_null(*cache / *pet_id / "model.glb");
}

Result<Json> list_cached_models(const runtime::ArgReader&, runtime::CommandContext& context) {
  auto cache = model_cache_dir(context);
  if (!cache) return fail(cache.error());
  Json entries = Json::array();
  std::error_code error;
  // In listing order; a listing that fails, or an entry that cannot be read, leaves the rest as found.
  for (fs::directory_iterator listing(*cache, error); !error && listing != fs::directory_iterator();
       listing.increment(error)) {
    // Kept apart from `error`, which ends the loop: a failed directory test skips this entry only.
    std::error_code ignored;
    const std::string name = listing->path().filename().native();
    // JSON text must be UTF-8, so other names are left out, as are folders without a finished
    // model.
    if (!is_valid_utf8(name) || !listing->is_directory(ignored) ||
        !path_exists(listing->path() / "model.glb")) {
      continue;
    }
    entries.push_back({{"assetId", name}, {"version", cached_version(listing->path())}});
  }
  return entries;
}

}  // namespace lumora::models
