// Where the settings record lives: the core's app_settings.json, with a copy in the web view's
// local storage that stands in when the core cannot be reached. Failures never reach the
// caller: a record that cannot be written is simply not saved, one that cannot be read is absent.

import { invoke } from "../platform";
import { logger } from "../shared/logger";
import type { SettingsRecord } from "./settingsTypes";
import type { SaveArgs } from "./storedCopy";

export const SETTINGS_STORAGE_KEY = "tesso_pet_settings";

let lastAutoStart: boolean | undefined;

/**
 * Remembers the launch-at-startup choice so that every later save carries it: the settings screen's
 * switch (through the store's `setAutoStart`), and a record read or told that has one.
 */
export function rememberAutoStart(value: boolean): void {
  lastAutoStart = value;
}

export function rememberedAutoStart(): boolean | undefined {
  return lastAutoStart;
}

/**
 * Keeps `record` as the local copy and has the core store `save` (see `beginSave`); its number names
 * the save in the event that follows. True once stored.
 */
export async function writeSettingsRecord(record: SettingsRecord, save: SaveArgs): Promise<boolean> {
  try {
    globalThis.localStorage?.setItem(SETTINGS_STORAGE_KEY, JSON.stringify(record));
  } catch {
    // Storage full or disabled: the core's copy is the one that matters.
  }
  try {
    await invoke("save_app_settings", save);
    return true;
  } catch (error) {
    // The state in memory stays as set and the next save sends it again; the console says why.
    logger.warn("Failed to save settings", error);
    return false;
  }
}

/** The stored record and whether the core gave it, or null when neither the core nor local storage has a readable one. */
export async function readSettingsRecord(): Promise<{ record: unknown; fromCore: boolean } | null> {
  try {
    const stored = await invoke<unknown>("load_app_settings");
    if (stored !== null && stored !== undefined) return { record: stored, fromCore: true };
  } catch {
    // Fall back to the local copy.
  }
  try {
    const text = globalThis.localStorage?.getItem(SETTINGS_STORAGE_KEY);
    return text === null || text === undefined ? null : { record: JSON.parse(text) as unknown, fromCore: false };
  } catch {
    return null;
  }
}
