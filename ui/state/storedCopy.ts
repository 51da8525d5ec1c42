// What this window knows of the record the core stores, so that it sends only what it changed: the core
// merges those members onto the stored record, and a change the other window made meanwhile stays.
// Kept: the record as last read or told by the core with this window's sent changes on top, the fields
// changed here since the last save was sent, and the sent changes the core has not yet confirmed.

import { SETTINGS_FIELDS } from "./settingsFields";
import { sameJson } from "./settingsTable";
import type { SettingsFields } from "./settingsTypes";
import { isJsonObject, type JsonObject } from "../shared/jsonValue";

let stored: JsonObject | undefined;
const changedHere = new Set<keyof SettingsFields>();
/** Changes sent and not yet confirmed, by the number of their save. */
const sent = new Map<number, JsonObject>();
let saves = 0;

function isField(key: string): key is keyof SettingsFields {
  return Object.hasOwn(SETTINGS_FIELDS, key);
}

/** Notes the fields an operation of this window changed. */
export function noteChangedHere(keys: readonly string[]): void {
  for (const key of keys) if (isField(key)) changedHere.add(key);
}

/** The fields changed here and not yet sent: the other window's record must not undo them on screen. */
export function fieldsChangedHere(): readonly (keyof SettingsFields)[] {
  return [...changedHere];
}

/** Starts from a record read from the core; nothing of this window's own is outstanding then. */
export function startFromStored(record: unknown): void {
  stored = isJsonObject(record) ? { ...record } : undefined;
}

/**
 * The members of `record` that differ from the stored record (all of them while it is unknown), taken
 * as sent under a new save number, which `endSave` is given once the core has answered.
 */
export function beginSave(record: JsonObject): { changes: JsonObject; save: number } {
  const known = stored;
  const changes =
    known === undefined
      ? { ...record }
      : Object.fromEntries(Object.entries(record).filter(([key, value]) => !sameJson(known[key], value)));
  saves += 1;
  sent.set(saves, changes);
  changedHere.clear();
  stored = { ...known, ...changes };
  return { changes, save: saves };
}

/** A failed save leaves the stored record unknown, so the next one sends every field again. */
export function endSave(save: number, succeeded: boolean): void {
  const changes = sent.get(save);
  sent.delete(save);
  if (succeeded || changes === undefined) return;
  stored = undefined;
  noteChangedHere(Object.keys(changes));
}

/**
 * The record the core told the windows it now stores, with this window's changes it has not yet
 * stored on top. `ownSave` is the number of this window's save that the record already holds.
 */
export function takeStored(record: JsonObject, ownSave: number | undefined): JsonObject {
  if (ownSave !== undefined) for (const save of sent.keys()) if (save <= ownSave) sent.delete(save);
  stored = Object.assign({ ...record }, ...sent.values()) as JsonObject;
  return stored;
}
