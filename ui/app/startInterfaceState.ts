// The application state's part of the document start, the same in both windows: the custom
// figure list is loaded first so that a stored custom current figure can be recognised, then
// the settings record is read, and only then does the window begin to follow the other window's
// changes (an adopted record must not race the first load).

import { startCustomFigureSync } from "../state/customFigureSync";
import { startSettingsFollow } from "../state/settingsFollow";
import { useSettingsStore } from "../state/settingsStore";

let started: Promise<void> | undefined;

/** Runs once per document; later calls return the same start. */
export function startInterfaceState(): Promise<void> {
  started ??= (async () => {
    await startCustomFigureSync().ready;
    await useSettingsStore.getState().loadSettings();
    startSettingsFollow();
  })();
  return started;
}
