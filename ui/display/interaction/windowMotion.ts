// How far the display window moved on the screen, for what sways after a drag (an avatar's hair): the
// shell reports the window's screen position in CSS pixels each time it moves (`display-window-moved`,
// at most once a frame), and each listener gets the step from the position before. The first report
// after nobody listened only sets where the window stands.

import { listen, type UnlistenFn } from "../../platform";
import { isFiniteNumber, isJsonObject } from "../../shared/jsonValue";
import { logger } from "../../shared/logger";

export type WindowMovedListener = (dx: number, dy: number) => void;

const listeners = new Set<WindowMovedListener>();
let last: { x: number; y: number } | null = null;
/** The core event's subscription while anyone listens; a stopped one may still be told an event. */
let subscription: { stop: Promise<UnlistenFn | undefined> } | null = null;

function moved(payload: unknown): void {
  if (!isJsonObject(payload) || !isFiniteNumber(payload.x) || !isFiniteNumber(payload.y)) return;
  const previous = last;
  last = { x: payload.x, y: payload.y };
  if (previous === null) return;
  const dx = last.x - previous.x;
  const dy = last.y - previous.y;
  if (dx === 0 && dy === 0) return;
  for (const listener of [...listeners]) listener(dx, dy);
}

function subscribe(): typeof subscription {
  const current = {
    stop: listen<unknown>("display-window-moved", ({ payload }) => {
      if (subscription === current) moved(payload);
    }).catch((error: unknown) => {
      logger.warn("The window's moves are not reported here", error);
      return undefined;
    }),
  };
  return current;
}

/** Calls `listener` with each displacement of the window until the returned function is called. */
export function onWindowMoved(listener: WindowMovedListener): () => void {
  // Each call is a listener of its own, even for the same function.
  const entry: WindowMovedListener = (dx, dy) => listener(dx, dy);
  listeners.add(entry);
  subscription ??= subscribe();
  return () => {
    if (!listeners.delete(entry) || listeners.size > 0 || subscription === null) return;
    const { stop } = subscription;
    subscription = null;
    last = null;
    void stop.then((unlisten) => unlisten?.());
  };
}
