// The header's three actions: show the showcase, show the single figure, and quit.

import { showDisplayWindow } from "./displayWindow";
import { usePanelStore } from "./panelStore";
import { catalogue } from "../catalogue";
import { hideWindow, invoke } from "../platform";
import { useSettingsStore } from "../state";
import { logger } from "../shared/logger";

/** A showcase needs company: with fewer than two figures chosen, the default six return. */
export function showShowcase(): Promise<void> {
  const settings = useSettingsStore.getState();
  if (settings.showcasePetIds.length < 2) settings.setShowcasePetIds(catalogue.defaultShowcaseFigureIds);
  settings.setDisplayMode("showcase");
  usePanelStore.getState().goTo("home");
  return showDisplayWindow();
}

export function showFigure(): Promise<void> {
  useSettingsStore.getState().setDisplayMode("single");
  usePanelStore.getState().goTo("collection");
  return showDisplayWindow();
}

/** Saves at once and asks the core to end the program; if it cannot, the panel at least goes away. */
export async function exitApplication(): Promise<void> {
  await useSettingsStore.getState()._saveSettingsNow();
  try {
    await invoke("exit_app");
  } catch (error) {
    logger.error("Failed to close app windows", error);
    // Closing the panel window only hides it; hiding it directly does the same.
    await hideWindow().catch(() => {});
  }
}
