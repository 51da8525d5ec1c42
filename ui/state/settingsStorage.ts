// Where the settings record lives: the core's app_settings.json, with a copy in the web view's
// local storage that stands in when the core cannot be reached. Failures never reach the
// caller: a record that cannot be written is simply not saved, one that cannot be read is absent.

import { invoke } from "../platform";
import { logger } from "../shared/logger";
import type { SettingsRecord } from "./settingsTypes";

export const SETTINGS_STORAGE_KEY = "tesso_pet_settings";

let lastAutoStart: boolean | undefined;

/**
 * Remembers the launch-at-startup choice so that every later save carries it. The settings
 * screen writes it straight into the stored record; reading a record that has one counts too.
 */
export function rememberAutoStart(value: boolean): void {
  lastAutoStart = value;
}

export function rememberedAutoStart(): boolean | undefined {
  return lastAutoStart;
}

export async function writeSettingsRecord(record: SettingsRecord): Promise<void> {
  try {
    globalThis.localStorage?.setItem(SETTINGS_STORAGE_KEY, JSON.stringify(record));
  } catch {
    // Storage full or disabled: the core's copy is the one that matters.
  }
  try {
    await invoke("save_app_settings", { settings: record });
  } catch (error) {
    // The state in memory stays as set and the next change saves again; the console says why.
    logger.warn("Failed to save settings", error);
  }
}

/** The stored record, or null when neither the core nor local storage has a readable one. */
export async function readSettingsRecord(): Promise<unknown> {
  try {
    const stored = await invoke<unknown>("load_app_settings");
    if (stored !== null && stored !== undefined) return stored;
  } catch {
    // Fall back to the local copy.
  }
  try {
    const text = globalThis.localStorage?.getItem(SETTINGS_STORAGE_KEY);
    return text === null || text === undefined ? null : (JSON.parse(text) as unknown);
  } catch {
    return null;
  }
}
