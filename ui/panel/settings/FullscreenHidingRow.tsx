// "Hide while a fullscreen window is in front": a switch where the desktop tells the program of fullscreen
// windows; elsewhere (Wayland without X, the browser) the switch stands off and disabled and the row says why.

import { SwitchRow } from "./SwitchRow";
import { useFullscreenHidingAvailable } from "./useFullscreenHidingAvailable";
import { useTexts } from "../useTexts";
import { useSettingsStore } from "../../state";

export function FullscreenHidingRow() {
  const s = useTexts().settings;
  const on = useSettingsStore((state) => state.hideForFullscreen);
  const toggle = useSettingsStore((state) => state.toggleHideForFullscreen);
  const unavailable = useFullscreenHidingAvailable() === false;
  return (
    <SwitchRow
      title={s.hideForFullscreenTitle}
      description={unavailable ? s.hideForFullscreenUnavailable : s.hideForFullscreenDescription}
      on={on && !unavailable}
      disabled={unavailable}
      onToggle={toggle}
    />
  );
}
