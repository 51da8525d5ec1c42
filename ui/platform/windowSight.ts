// Whether anyone can see this document's window: the page itself is visible (a desktop shell's web view
// reports its hidden or minimised window as a hidden page, as a browser does a background tab) and the
// shell has not said that it hid the window (the browser shell's windows are pages in tabs that stay
// open while their window is hidden).

import { activeBridge } from "./activeBridge";

type SightListener = (inSight: boolean) => void;

const listeners = new Set<SightListener>();
let shownByShell = true;
let following = false;

export function windowInSight(): boolean {
  startFollowing();
  return shownByShell && document.visibilityState !== "hidden";
}

function tellListeners(): void {
  const inSight = windowInSight();
  for (const listener of listeners) listener(inSight);
}

function startFollowing(): void {
  if (following) return;
  following = true;
  document.addEventListener("visibilitychange", tellListeners);
  // Without a bridge the page's own visibility is all there is to follow.
  void activeBridge()
    .listen("window-visibility-changed", ({ payload }) => {
      const visible = (payload as { visible?: unknown } | null)?.visible;
      if (typeof visible !== "boolean" || visible === shownByShell) return;
      shownByShell = visible;
      tellListeners();
    })
    .catch(() => undefined);
}

/** Calls `listener` with each change of `windowInSight()`; returns a function that stops. */
export function followWindowSight(listener: SightListener): () => void {
  startFollowing();
  listeners.add(listener);
  return () => listeners.delete(listener);
}
