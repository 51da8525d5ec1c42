// The launch-at-startup switch's side of the stored settings record: the switch is written straight
// into the record the core holds, so the choice survives whatever the settings store saves later.

import { isJsonObject } from "../../shared/jsonValue";

/** The stored choice, or undefined while the record holds none (the switch then shows off). */
export function storedAutoStart(stored: unknown): boolean | undefined {
  return isJsonObject(stored) && typeof stored.autoStart === "boolean" ? stored.autoStart : undefined;
}
