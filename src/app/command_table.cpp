/*
 * Ties each command name to the function that answers it, in one pass over the registry it is
 * given. Most handlers are handed over as they are and get what they work on, the arguments and
 * the command context, with each call. The show shortcut differs: its two commands share one
 * object that is made during registration and then kept by the handlers themselves. The strings
 * are the names callers ask by, so a renamed command fails for whoever still uses the old one.
 */
#include "app/command_table.hpp"

#include <memory>

#include "app/tray_menu.hpp"

#include "commands/custom_figures/figure_commands.hpp"
#include "commands/custom_figures/figure_motions.hpp"
#include "commands/custom_figures/figure_package.hpp"
#include "commands/custom_figures/import_staging.hpp"
#include "commands/models/model_download.hpp"
#include "commands/models/model_locations.hpp"
#include "commands/window/audio_tracks.hpp"
#include "commands/window/monitor_places.hpp"
#include "commands/window/fullscreen_commands.hpp"
#include "commands/window/settings_store.hpp"
#include "commands/window/show_shortcut.hpp"
#include "commands/window/theme_packs.hpp"
#include "commands/window/window_commands.hpp"

namespace lumora::app {

void register_commands(runtime::CommandRegistry& registry) {
  using runtime::Mode;
  registry.add("exit_app", Mode::Sync, window::exit_app);
  // The tray menu calls this handler and the one for show_main_window directly, without going
  // through the registry, so a change to either function reaches the tray as well.
  registry.add("show_pet_window", Mode::Sync, window::show_pet_window);
  registry.add("show_main_window", Mode::Sync, window::show_main_window);
  registry.add("follow_pointer", Mode::Sync, window::follow_pointer);
  // One object serves both commands below, so get_show_shortcut reports on the same state that
  // set_show_shortcut works on. The local pointer ends with this function; the copies captured by
  // value in the two lambdas keep the object alive for as long as either handler exists. The
  // object is given toggle_display_case, which shows and hides the display case through the tray's
  // own handlers.
  auto show_shortcut = std::make_shared<window::ShowShortcut>(toggle_display_case);
  registry.add("set_show_shortcut", Mode::Sync,
               [show_shortcut](const auto& args, auto& context) -> Result<runtime::JsonReply> {
                 return show_shortcut->apply(args, context);
               });
  registry.add("get_show_shortcut", Mode::Sync,
               [show_shortcut](const auto& args, auto& context) -> Result<runtime::JsonReply> {
                 return show_shortcut->status(args, context);
               });
  registry.add("hide_for_fullscreen", Mode::Sync, window::hide_for_fullscreen);
  registry.add("get_fullscreen_hiding", Mode::Sync, window::get_fullscreen_hiding);
  registry.add("load_app_settings", Mode::Sync, window::load_app_settings);
  registry.add("save_app_settings", Mode::Sync, window::save_app_settings);
  registry.add("load_window_position", Mode::Sync, window::load_window_position);
  registry.add("save_window_position", Mode::Sync, window::save_window_position);
  registry.add("load_monitor_places", Mode::Sync, window::load_monitor_places);
  registry.add("save_monitor_place", Mode::Sync, window::save_monitor_place);
  registry.add("get_bundled_audio_path", Mode::Sync, window::get_bundled_audio_path);
  registry.add("get_theme_packs_dir", Mode::Sync, window::get_theme_packs_dir);
  registry.add("list_installed_theme_packs", Mode::Sync, window::list_installed_theme_packs);
  registry.add("get_bundled_model_path", Mode::Sync, models::get_bundled_model_path);
  registry.add("get_local_model_path", Mode::Sync, models::get_local_model_path);
  registry.add("list_cached_models", Mode::Sync, models::list_cached_models);
  // The one command here registered as Async: a download lasts as long as the network takes.
  registry.add("download_model_asset", Mode::Async, models::download_model_asset);
  registry.add("get_asset_base_url", Mode::Sync, models::get_asset_base_url);
  registry.add("inspect_custom_model_source", Mode::Sync, custom_figures::inspect_custom_model_source);
  registry.add("import_custom_model", Mode::Sync, custom_figures::import_custom_model);
  registry.add("save_custom_figure_metadata", Mode::Sync, custom_figures::save_custom_figure_metadata);
  registry.add("cancel_custom_model_import", Mode::Sync, custom_figures::cancel_custom_model_import);
  registry.add("list_custom_figures", Mode::Sync, custom_figures::list_custom_figures);
  // The handler repeats this name in the subject of its argument errors, so a rename has to be
  // made in both places.
  registry.add("update_custom_figure_metadata", Mode::Sync, custom_figures::update_custom_figure_metadata);
  registry.add("save_custom_figure_thumbnail", Mode::Sync, custom_figures::save_custom_figure_thumbnail);
  registry.add("get_custom_model_path", Mode::Sync, custom_figures::get_custom_model_path);
  registry.add("get_custom_thumbnail_path", Mode::Sync, custom_figures::get_custom_thumbnail_path);
  registry.add("delete_custom_figure", Mode::Sync, custom_figures::delete_custom_figure);
  registry.add("reveal_custom_figure", Mode::Sync, custom_figures::reveal_custom_figure);
  registry.add("add_custom_figure_motion", Mode::Sync, custom_figures::add_custom_figure_motion);
  // The handler only reads the two IDs. The removal itself is remove_figure_motion, which the
  // browser shell's motion upload also uses to take a motion back.
  registry.add("remove_custom_figure_motion", Mode::Sync, custom_figures::remove_custom_figure_motion);
  registry.add("get_custom_motion_path", Mode::Sync, custom_figures::get_custom_motion_path);
  registry.add("get_custom_figure_details", Mode::Sync, custom_figures::get_custom_figure_details);
  registry.add("import_custom_figure_package", Mode::Sync, custom_figures::import_custom_figure_package);
  registry.add("export_custom_figure_package", Mode::Sync, custom_figures::export_custom_figure_package);
}

}  // namespace lumora::app
