#include "app/leftover_cleanup.hpp"

#include <unistd.h>

#include <vector>

#include "commands/custom_figures/figure_store.hpp"
#include "commands/models/model_locations.hpp"
#include "support/owner_lock.hpp"
#include "support/pending_file.hpp"

namespace lumora::app {
namespace fs = std::filesystem;
namespace {

// The entries of `folder` of the given type itself (a link to one is not), in listing order.
std::vector<fs::path> entries_of_type(const fs::path& folder, fs::file_type type) {
  std::vector<fs::path> found;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
       entry.increment(error)) {
    std::error_code ignored;
    if (entry->symlink_status(ignored).type() == type) found.push_back(entry->path());
  }
  return found;
}

void remove_abandoned_pending_files(const fs::path& folder) {
  for (const auto& file : entries_of_type(folder, fs::file_type::regular)) {
    if (!PendingFile::is_pending_name(file.filename().native())) continue;
    if (const auto locked = lock_if_abandoned(file)) ::unlink(file.c_str());
  }
}

void remove_abandoned_staging_folders(const fs::path& staging_root) {
  for (const auto& folder : entries_of_type(staging_root, fs::file_type::directory)) {
    if (!custom_figures::validate_operation_id(folder.filename().native())) continue;
    if (const auto locked = lock_if_abandoned(folder)) {
      std::error_code ignored;
      fs::remove_all(folder, ignored);
    }
  }
}

}  // namespace

void remove_leftovers(const runtime::CommandContext& context) {
  auto data_dir = context.app_data_dir();
  if (!data_dir) return;
  remove_abandoned_pending_files(*data_dir);
  if (auto cache = models::model_cache_dir(context)) {
    for (const auto& figure : entries_of_type(*cache, fs::file_type::directory))
      remove_abandoned_pending_files(figure);
  }
  if (auto store = custom_figures::custom_models_root(context)) {
    for (const auto& figure : entries_of_type(*store, fs::file_type::directory)) {
      remove_abandoned_pending_files(figure);
      // Only pending files: a placed motion no record names may belong to a running program that has
      // yet to write the record, and nothing here can tell that one from an orphan.
      remove_abandoned_pending_files(figure / "motions");
    }
    remove_abandoned_staging_folders(*store / ".staging");
  }
}

}  // namespace lumora::app
