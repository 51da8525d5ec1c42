// The slow fallback by which a window follows the other window's changes should an event of the core
// not reach it: every few seconds it reads the stored record and, when the fields that shape the display
// differ from the last record this window saw (read, told or written), adopts it.

import { isCurrentReading, isUnseenSettings, settingsMarkCount } from "./seenSettings";
import { confirmSavesUpTo, latestSave } from "./storedCopy";
import { invoke } from "../platform";

export const SETTINGS_POLL_MS = 5000;

/** Adopts a stored record, with the number of this window's latest save it holds; settles once adopted. */
export type Adopt = (record: unknown, ownSave: number | undefined) => Promise<void> | void;

/** Starts the poll, adopting what it reads through `adopt`. Returns a function that stops it. */
export function startSettingsPoll(adopt: Adopt): () => void {
  let busy = false;

  async function tick(): Promise<void> {
    // A slow core must not pile readings up behind each other.
    const marksBefore = settingsMarkCount();
    // While a change of this window's own is not yet stored, any reading may predate it.
    if (busy || !isCurrentReading(marksBefore)) return;
    busy = true;
    try {
      const stored = await invoke<unknown>("load_app_settings");
      if (stored === null || stored === undefined) return;
      // A save or load of this window's own since the question makes the answer out of date.
      if (!isCurrentReading(marksBefore)) return;
      // Asked for after every save of this window's was answered, the reading holds them all: they are
      // confirmed even when the reading shows nothing new (this window's own events may not arrive).
      confirmSavesUpTo(latestSave());
      if (!isUnseenSettings(stored)) return;
      await adopt(stored, latestSave());
    } catch {
      // The next tick tries again.
    } finally {
      busy = false;
    }
  }

  const timer = setInterval(() => void tick(), SETTINGS_POLL_MS);
  return () => clearInterval(timer);
}
