// What became of the show/hide shortcut the display case's document last applied, as the core
// remembers it: asked when the row appears, then followed through the core's event at each change.

import { useEffect, useState } from "react";
import { invoke, listen, type UnlistenFn } from "../../platform";
import { isJsonObject, isOneOf } from "../../shared/jsonValue";
import { logger } from "../../shared/logger";

export const SHOW_SHORTCUT_STATES = ["off", "pending", "active", "taken", "unavailable", "invalid"] as const;
export type ShowShortcutState = (typeof SHOW_SHORTCUT_STATES)[number];

export interface ShowShortcutStatus {
  shortcut: string;
  state: ShowShortcutState;
}

const CHANGED_EVENT = "show-shortcut-changed";

function statusOf(value: unknown): ShowShortcutStatus | null {
  if (!isJsonObject(value) || typeof value.shortcut !== "string" || !isOneOf(SHOW_SHORTCUT_STATES, value.state)) return null;
  return { shortcut: value.shortcut, state: value.state };
}

/** The latest status, or null until the core has told one. */
export function useShowShortcutStatus(): ShowShortcutStatus | null {
  const [status, setStatus] = useState<ShowShortcutStatus | null>(null);
  useEffect(() => {
    let live = true;
    let told = false;
    let unlisten: UnlistenFn | undefined;
    // Listened to first, so a change told while the question is on its way is not lost to its older answer.
    listen<unknown>(CHANGED_EVENT, ({ payload }) => {
      const next = statusOf(payload);
      if (live && next) {
        told = true;
        setStatus(next);
      }
    })
      .then((stop) => {
        if (live) unlisten = stop;
        else stop();
        return invoke<unknown>("get_show_shortcut");
      })
      .then((answer) => {
        const asked = statusOf(answer);
        if (live && !told && asked) setStatus(asked);
      })
      .catch((error: unknown) => logger.warn("Failed to read the show/hide shortcut's state", error));
    return () => {
      live = false;
      unlisten?.();
    };
  }, []);
  return status;
}
