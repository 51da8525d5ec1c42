// What this window knows of the record the core stores, so that it sends only what it changed: the core
// merges those members onto the stored record, and a change the other window made meanwhile stays.
// Kept: the record as last read or told by the core with this window's sent changes on top, the members
// changed here since the last save was sent, and the sent changes the core has not yet confirmed. A sent
// change stays until a record the core told holds it: the reply to a save and the core's event about it
// come by different paths, so an older record of the other window's may still arrive after the reply.

import { SETTINGS_FIELDS } from "./settingsFields";
import { sameJson } from "./settingsTable";
import type { SettingsFields } from "./settingsTypes";
import { isJsonObject, type JsonObject } from "../shared/jsonValue";

/** The arguments of `save_app_settings`: the changed members, or the whole record while the stored one is unknown. */
export type SaveArgs = { changes: JsonObject; save: number } | { settings: JsonObject; save: number };

/** The launch-at-startup choice: a member of the record, though no field of the store. */
const AUTO_START = "autoStart";

// Save numbers carry this document's tag in their low part, so that two documents showing the same
// window (two tabs of the browser shell) never take each other's saves for their own.
const TAG_SPAN = 2 ** 20;
const documentTag = Math.floor(Math.random() * TAG_SPAN);

let stored: JsonObject | undefined;
const changedHere = new Set<string>();
/** Changes sent and not yet confirmed, by the number of their save. */
const sent = new Map<number, JsonObject>();
let saves = 0;

function isField(key: string): key is keyof SettingsFields {
  return Object.hasOwn(SETTINGS_FIELDS, key);
}

function isOwnSave(save: number): boolean {
  return save % TAG_SPAN === documentTag;
}

/** Notes the record members an operation of this window changed. */
export function noteChangedHere(keys: readonly string[]): void {
  for (const key of keys) if (isField(key) || key === AUTO_START) changedHere.add(key);
}

/** The fields changed here and not yet sent: the other window's record must not undo them on screen. */
export function fieldsChangedHere(): readonly (keyof SettingsFields)[] {
  return [...changedHere].filter(isField);
}

/** Whether the launch-at-startup choice was made here and not yet sent. */
export function autoStartChangedHere(): boolean {
  return changedHere.has(AUTO_START);
}

/**
 * Starts from a record read from the core (anything else leaves the stored record unknown); a reading
 * asked for after this window's saves were answered holds them, so nothing sent is outstanding then.
 */
export function startFromStored(record: unknown): void {
  stored = isJsonObject(record) ? { ...record } : undefined;
  sent.clear();
}

/** The number of this window's latest save, which a reading asked for after its answer holds. */
export function latestSave(): number | undefined {
  return saves === 0 ? undefined : saves * TAG_SPAN + documentTag;
}

/**
 * The save of `record`, taken as sent under a new save number, which `endSave` is given once the core has
 * answered: the members that differ from the stored record, or the whole record, replacing the stored
 * one, while that is unknown (a failed save, or no record read from the core), as the core refuses to
 * merge members onto a record it cannot read.
 */
export function beginSave(record: JsonObject): SaveArgs {
  const known = stored;
  const changes =
    known === undefined
      ? { ...record }
      : Object.fromEntries(Object.entries(record).filter(([key, value]) => !sameJson(known[key], value)));
  saves += 1;
  const save = saves * TAG_SPAN + documentTag;
  sent.set(save, changes);
  changedHere.clear();
  stored = { ...known, ...changes };
  return known === undefined ? { settings: changes, save } : { changes, save };
}

/** A failed save leaves the stored record unknown, so the next one sends the whole record. */
export function endSave(save: number, succeeded: boolean): void {
  if (succeeded) return;
  const changes = sent.get(save);
  sent.delete(save);
  stored = undefined;
  if (changes !== undefined) noteChangedHere(Object.keys(changes));
}

/** This window's saves up to `ownSave` are held by a record the core stores: their changes are confirmed. */
export function confirmSavesUpTo(ownSave: number | undefined): void {
  if (ownSave === undefined || !isOwnSave(ownSave)) return;
  for (const save of sent.keys()) if (save <= ownSave) sent.delete(save);
}

/**
 * The record the core stores, with this window's changes it has not yet confirmed on top. `ownSave` is
 * the number of this window's latest save that the record holds, when it holds one.
 */
export function takeStored(record: JsonObject, ownSave: number | undefined): JsonObject {
  confirmSavesUpTo(ownSave);
  stored = Object.assign({ ...record }, ...sent.values()) as JsonObject;
  return stored;
}
