// The shells tell every document when monitors are plugged in, unplugged or changed; the new list is
// read with `availableMonitors()`.

import { activeBridge } from "./activeBridge";

/** Calls `changed` after each change of the monitors; returns a function that stops. */
export function followMonitorChanges(changed: () => void): () => void {
  let stopped = false;
  let unlisten: (() => void) | null = null;
  // Without a bridge no monitor changes are told.
  void activeBridge()
    .listen("monitors-changed", () => changed())
    .then((stop) => {
      if (stopped) stop();
      else unlisten = stop;
    })
    .catch(() => undefined);
  return () => {
    stopped = true;
    unlisten?.();
  };
}
