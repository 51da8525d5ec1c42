// The launch-at-startup switch's side of the stored settings record: the switch is written straight
// into the record the core holds, so the choice survives whatever the settings store saves later.

import { isJsonObject, type JsonObject } from "../../shared/jsonValue";

/** The stored choice, or undefined while the record holds none (the switch then shows off). */
export function storedAutoStart(stored: unknown): boolean | undefined {
  return isJsonObject(stored) && typeof stored.autoStart === "boolean" ? stored.autoStart : undefined;
}

/** The stored record with the choice set; a record that could not be read counts as empty. */
export function withAutoStart(stored: unknown, autoStart: boolean): JsonObject {
  return { ...(isJsonObject(stored) ? stored : {}), autoStart };
}
