// How a window follows the other window's changes: the core tells every window the record it stores
// after each save (SETTINGS_SAVED_EVENT), which the window adopts at once, keeping its own changes not
// yet stored; the settings poll stays as a slow fallback. A record naming a figure this window does not
// know yet (one just imported in the other window) waits for this window's list of custom figures to be
// read again, so the figure is not taken for a lost one and replaced by the default; records are adopted
// in the order they came.

import { quietlyRefreshCustomFigures } from "./customFigureSync";
import { startSettingsPoll } from "./settingsPoll";
import { useSettingsStore } from "./settingsStore";
import { catalogue } from "../catalogue";
import { currentWindowLabel, listen, type UnlistenFn } from "../platform";
import { isFiniteNumber, isJsonObject, type JsonObject } from "../shared/jsonValue";

/** Payload: { settings: the stored record, window: the label of the saver, save: its number of the save or null }. */
export const SETTINGS_SAVED_EVENT = "app-settings-saved";

function ownWindowLabel(): string | undefined {
  try {
    return currentWindowLabel();
  } catch {
    return undefined;
  }
}

/** The ids of the figures a record shows: the current one and the showcase's. */
function figuresNamed(record: JsonObject): unknown[] {
  const current = isJsonObject(record.currentPet) ? [record.currentPet.id] : [];
  return [...current, ...(Array.isArray(record.showcasePetIds) ? record.showcasePetIds : [])];
}

function namesUnknownFigure(record: unknown): boolean {
  return isJsonObject(record) && figuresNamed(record).some((id) => typeof id === "string" && !catalogue.isKnownFigure(id));
}

/** Starts following. Returns a function that stops it. */
export function startSettingsFollow(): () => void {
  const label = ownWindowLabel();
  const stopPoll = startSettingsPoll();
  let stopped = false;
  let unlisten: UnlistenFn | undefined;
  let adoptions = Promise.resolve();
  listen<unknown>(SETTINGS_SAVED_EVENT, ({ payload }) => {
    if (!isJsonObject(payload)) return;
    const ownSave = label !== undefined && payload.window === label && isFiniteNumber(payload.save) ? payload.save : undefined;
    const adopt = () => useSettingsStore.getState().adoptStoredSettings(payload.settings, ownSave);
    const figuresKnown = namesUnknownFigure(payload.settings) ? quietlyRefreshCustomFigures : () => undefined;
    adoptions = adoptions.then(figuresKnown).then(adopt);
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
