// "Hide while a fullscreen window is in front": the shell hides and brings back the display case itself (it
// hears the desktop, this document does not), so the document only tells it the setting. Where the desktop
// cannot tell (the shell answers `{available: false}`) nothing hides; the settings screen asks the shell
// and says so.

import { invoke } from "../../platform";
import { useSettingsStore } from "../../state";
import { useSettingForShell } from "./useSettingForShell";

const tellShell = (on: boolean) => invoke("hide_for_fullscreen", { on });

export function useFullscreenHiding(settingsRead: boolean): void {
  const on = useSettingsStore((state) => state.hideForFullscreen);
  useSettingForShell(on, settingsRead, tellShell, "The shell did not take the fullscreen hiding setting");
}
