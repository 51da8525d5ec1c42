// The application state's part of the document start, the same in both windows: the window begins to
// follow the other window's changes at once, so that none told while it starts is missed, and adopts
// them only after its first reading; the custom figure list is loaded first so that a stored custom
// current figure can be recognised, then the settings record is read.

import { startCustomFigureSync } from "../state/customFigureSync";
import { startSettingsFollow } from "../state/settingsFollow";
import { useSettingsStore } from "../state/settingsStore";

let started: Promise<void> | undefined;

async function readStoredState(): Promise<void> {
  await startCustomFigureSync().ready;
  await useSettingsStore.getState().loadSettings();
}

/** Runs once per document; later calls return the same start. */
export function startInterfaceState(): Promise<void> {
  started ??= (() => {
    const firstReading = readStoredState();
    startSettingsFollow(firstReading);
    return firstReading;
  })();
  return started;
}
