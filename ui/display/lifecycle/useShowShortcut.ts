// The display case's document applies the show/hide shortcut, as it lives as long as the program. The core
// holds the keys and remembers what became of them.

import { invoke } from "../../platform";
import { useSettingsStore } from "../../state";
import { useSettingForShell } from "../window/useSettingForShell";

const applyShortcut = (shortcut: string) => invoke<unknown>("set_show_shortcut", { shortcut });

export function useShowShortcut(settingsRead: boolean): void {
  const shortcut = useSettingsStore((state) => state.showHideShortcut);
  useSettingForShell(shortcut, settingsRead, applyShortcut, "Failed to apply the show/hide shortcut");
}
