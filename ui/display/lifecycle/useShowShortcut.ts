// The display case's document applies the show/hide shortcut, as it lives as long as the program: once
// the stored settings have been read (not the first-start default before them, which could take keys the
// user gave up) and at each change. The core holds the keys and remembers what became of them.

import { useEffect } from "react";
import { invoke } from "../../platform";
import { logger } from "../../shared/logger";
import { useSettingsStore } from "../../state";

/** One call after another, so the core holds the keys of the latest. */
let calls: Promise<unknown> = Promise.resolve();

function applyShortcut(shortcut: string): void {
  calls = calls
    .then(() => invoke<unknown>("set_show_shortcut", { shortcut }))
    .catch((error: unknown) => logger.warn("Failed to apply the show/hide shortcut", error));
}

export function useShowShortcut(settingsRead: boolean): void {
  const shortcut = useSettingsStore((state) => state.showHideShortcut);
  useEffect(() => {
    if (settingsRead) applyShortcut(shortcut);
  }, [settingsRead, shortcut]);
}
