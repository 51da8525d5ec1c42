// The display fingerprint of the last record this window has seen (read, told or written itself), and
// the marks that tell whether a reading may predate a change of this window's own. The settings poll
// takes only a record it has not seen for the other window's change, so it never re-adopts this
// window's own save over a newer change.

import { settingsFingerprint } from "./settingsFields";

let lastSeen: string | undefined;
/** Counts marks and holds taken or released, so a reading that overlapped one of them can be told apart. */
let marks = 0;
/** Changes of this window's own not yet stored: a save waiting to be sent, or one on its way. */
let holds = 0;

/** Remembers a record this window adopted or is about to write. */
export function markSettingsSeen(record: unknown): void {
  lastSeen = settingsFingerprint(record);
  marks += 1;
}

/**
 * Held from a change until its save has been stored: a reading taken meanwhile may be the record
 * before it, and adopting that would undo the change on screen and lose it with the next save.
 * Returns the release, which only counts once.
 */
export function holdSettingsReadings(): () => void {
  holds += 1;
  marks += 1;
  let released = false;
  return () => {
    if (released) return;
    released = true;
    holds -= 1;
    marks += 1;
  };
}

/** Taken before a reading is asked for; see `isCurrentReading`. */
export function settingsMarkCount(): number {
  return marks;
}

/**
 * Whether a reading asked for at `marksBefore` can still be the latest record: nothing marked, held or
 * released since, and nothing held now.
 */
export function isCurrentReading(marksBefore: number): boolean {
  return holds === 0 && marks === marksBefore;
}

/** True, and remembered, when a stored record differs from the last one seen here. */
export function isUnseenSettings(record: unknown): boolean {
  const fingerprint = settingsFingerprint(record);
  if (fingerprint === lastSeen) return false;
  lastSeen = fingerprint;
  return true;
}
