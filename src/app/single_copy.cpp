/*
 * Decides whether this start may run on the data folder, and lets the copy that holds the folder
 * answer later starts through the same handler as the tray's menu.
 */
#include "app/single_copy.hpp"

#include "app/startup_hook.hpp"
#include "app/tray_menu.hpp"

namespace lumora::app {

bool later_start_shows_panel(const char* start_mode) {
  return !is_pet_mode(start_mode);
}

Result<StartClaim> claim_start(const std::filesystem::path& data_dir, const char* start_mode) {
  const bool show_panel = later_start_shows_panel(start_mode);
  // A start in pet mode passes no request, so the running copy is left as it is and the notice
  // below says so.
  auto claim = platform::claim_data_folder(
      data_dir, show_panel ? std::optional(platform::InstanceRequest::show_control_panel) : std::nullopt);
  if (!claim) return fail(claim.error());
  if (auto* hold = std::get_if<std::unique_ptr<platform::InstanceHold>>(&*claim))
    return StartClaim{.hold = std::move(*hold), .notice = {}};
  return StartClaim{.hold = nullptr,
                    .notice = show_panel
                                  ? "Lumora3D is already running; its control panel is shown."
                                  : "Lumora3D is already running; nothing new is shown in this start mode."};
}

void answer_later_starts(platform::InstanceHold& hold, runtime::CommandContext& context,
                         std::function<bool(std::function<void()>)> on_loop) {
  hold.serve([&context, on_loop = std::move(on_loop)](platform::InstanceRequest request) {
    switch (request) {
      case platform::InstanceRequest::show_control_panel:
        return on_loop([&context] { on_tray_item_chosen("show_main", context); });
    }
    // Reached only by a request the switch does not name: it is answered as not taken.
    return false;
  });
}

}  // namespace lumora::app
