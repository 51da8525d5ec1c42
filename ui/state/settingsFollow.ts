// How a window follows the other window's changes: the core tells every window the record it stores
// after each save (SETTINGS_SAVED_EVENT), which the window adopts at once, keeping its own changes not
// yet stored; the settings poll stays as a slow fallback. A record naming a figure this window does not
// know yet (one just imported in the other window) waits for this window's list of custom figures to be
// read again, so the figure is not taken for a lost one and replaced by the default; records are adopted
// in the order they came, and only once the window's first reading of the record is done, so a record
// told while the window starts is neither missed nor overwritten by an older reading.

import { quietlyRefreshCustomFigures } from "./customFigureSync";
import { startSettingsPoll } from "./settingsPoll";
import { useSettingsStore } from "./settingsStore";
import { catalogue } from "../catalogue";
import { currentWindowLabel, listen, type UnlistenFn } from "../platform";
import { isFiniteNumber, isJsonObject, type JsonObject } from "../shared/jsonValue";
import { logger } from "../shared/logger";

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

/** What a started follow gives: its stop, and when it has subscribed to the core's event (or failed to). */
export interface SettingsFollow {
  stop(): void;
  subscribed: Promise<void>;
}

/**
 * Starts following at once; records told before `firstReading` has settled wait for it, and the poll
 * starts after it.
 */
export function startSettingsFollow(firstReading: Promise<unknown> = Promise.resolve()): SettingsFollow {
  const label = ownWindowLabel();
  let stopped = false;
  let stopPoll: (() => void) | undefined;
  let unlisten: UnlistenFn | undefined;
  let adoptions: Promise<void> = firstReading.then(
    () => {},
    () => {},
  );
  // Every record, told or polled, is adopted through here, one after another.
  const adoptInTurn = (record: unknown, ownSave: number | undefined): Promise<void> => {
    const adopt = () => useSettingsStore.getState().adoptStoredSettings(record, ownSave);
    const figuresKnown = namesUnknownFigure(record) ? quietlyRefreshCustomFigures : () => undefined;
    // A record that cannot be adopted must not keep the later ones from it.
    adoptions = adoptions
      .then(figuresKnown)
      .then(adopt)
      .catch((error: unknown) => logger.warn("Failed to adopt the stored settings", error));
    return adoptions;
  };
  void adoptions.then(() => {
    if (!stopped) stopPoll = startSettingsPoll(adoptInTurn);
  });
  const subscribed = listen<unknown>(SETTINGS_SAVED_EVENT, ({ payload }) => {
    if (!isJsonObject(payload)) return;
    const ownSave = label !== undefined && payload.window === label && isFiniteNumber(payload.save) ? payload.save : undefined;
    void adoptInTurn(payload.settings, ownSave);
  })
    .then((stop) => {
      if (stopped) stop();
      else unlisten = stop;
    })
    .catch(() => {
      // Without the core's events the poll alone follows the other window.
    });
  return {
    subscribed,
    stop: () => {
      stopped = true;
      stopPoll?.();
      unlisten?.();
    },
  };
}
