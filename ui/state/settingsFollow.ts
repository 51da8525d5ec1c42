// How a window follows the other window's changes: the core tells every window the record it stores
// after each save (SETTINGS_SAVED_EVENT), which the window adopts at once, keeping its own changes not
// yet stored; the settings poll stays as a slow fallback.

import { startSettingsPoll } from "./settingsPoll";
import { useSettingsStore } from "./settingsStore";
import { currentWindowLabel, listen, type UnlistenFn } from "../platform";
import { isFiniteNumber, isJsonObject } from "../shared/jsonValue";

/** Payload: { settings: the stored record, window: the label of the saver, save: its number of the save or null }. */
export const SETTINGS_SAVED_EVENT = "app-settings-saved";

function ownWindowLabel(): string | undefined {
  try {
    return currentWindowLabel();
  } catch {
    return undefined;
  }
}

/** Starts following. Returns a function that stops it. */
export function startSettingsFollow(): () => void {
  const label = ownWindowLabel();
  const stopPoll = startSettingsPoll();
  let stopped = false;
  let unlisten: UnlistenFn | undefined;
  listen<unknown>(SETTINGS_SAVED_EVENT, ({ payload }) => {
    if (!isJsonObject(payload)) return;
    const ownSave = label !== undefined && payload.window === label && isFiniteNumber(payload.save) ? payload.save : undefined;
    useSettingsStore.getState().adoptStoredSettings(payload.settings, ownSave);
  })
    .then((stop) => {
      if (stopped) stop();
      else unlisten = stop;
    })
    .catch(() => {
      // Without the core's events the poll alone follows the other window.
    });
  return () => {
    stopped = true;
    stopPoll();
    unlisten?.();
  };
}
