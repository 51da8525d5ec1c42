// The display window's size and place: at start and on every change of the effective mode it takes
// the mode's size (around its centre) and then its saved or default position; a change of the mode's
// size factor only resizes it. The steps run in order, one at a time, so the last word on the place
// is the position step's.

import { useEffect, useRef, useState } from "react";
import { useSettingsStore, type DisplayMode } from "../../state";
import type { DisplayWindow } from "./displayWindow";
import { applyWindowSize, restoreWindowPosition } from "./placementTasks";
import { savedPosition } from "./savedPosition";
import { serialTasks } from "./serialTasks";

export function useWindowPlacement(displayWindow: DisplayWindow | null, mode: DisplayMode): void {
  const factor = useSettingsStore((state) => (mode === "showcase" ? state.showcaseWindowSize : state.singleWindowSize));
  const [queue] = useState(serialTasks);
  // The position step runs on mode changes only, but sizes the window with the factor of its time.
  const latestFactor = useRef(factor);
  latestFactor.current = factor;

  useEffect(() => {
    if (displayWindow === null) return;
    let live = true;
    queue(async () => {
      if (live) await applyWindowSize({ window: displayWindow, positions: savedPosition }, mode, factor);
    });
    return () => {
      live = false;
    };
  }, [queue, displayWindow, mode, factor]);

  useEffect(() => {
    if (displayWindow === null) return;
    let live = true;
    // Read now, beside the resize: what the resize may save is not the place the user left it.
    const saved = savedPosition.load().catch(() => null);
    queue(async () => {
      if (live) await restoreWindowPosition({ window: displayWindow, positions: savedPosition }, mode, latestFactor.current, await saved);
    });
    return () => {
      live = false;
    };
  }, [queue, displayWindow, mode]);
}
