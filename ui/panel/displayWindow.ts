// Showing the display case from the panel. The settings are saved first so the display window
// opens on what the user just chose. Failures are only logged: the user sees the result (or
// its absence) on the desktop, and there is nothing they could do about a refused command.

import { invoke } from "../platform";
import { useSettingsStore } from "../state";
import { isJsonObject } from "../shared/jsonValue";
import { logger } from "../shared/logger";

export async function showDisplayWindow(hideMain = false): Promise<void> {
  await useSettingsStore.getState()._saveSettingsNow();
  try {
    const result = await invoke<unknown>("show_pet_window", { hideMain });
    if (!isJsonObject(result) || result.visible !== true) {
      logger.warn("Display window did not report visible after show command", result);
    }
  } catch (error) {
    logger.error("Failed to show display window", error);
    logger.warn("Display window show failed; user may need to restart the app");
  }
}
