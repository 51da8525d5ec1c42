// The display window's size and place, which this document alone decides: the core makes the window
// hidden, and the first step here gives it the mode's size and its saved or default position and only
// then shows it, so it appears once, where it belongs. Every change of the effective mode places it
// again the same way; a change of the mode's size factor only resizes it, around its centre; each time
// it comes back into sight off every monitor it is brought back onto the primary one. The steps run in
// order, one at a time, so the last word on the place is the latest step's.

import { useEffect, useRef, useState } from "react";
import { followWindowSight } from "../../platform";
import { useSettingsStore, type DisplayMode } from "../../state";
import type { DisplayWindow } from "./displayWindow";
import { applyWindowSize, bringBackOnScreen, placeWindow, showPlacedWindow } from "./placementTasks";
import { savedPosition, type PositionStore } from "./savedPosition";
import { serialTasks } from "./serialTasks";

export function useWindowPlacement(displayWindow: DisplayWindow | null, mode: DisplayMode, positions: PositionStore = savedPosition): void {
  const factor = useSettingsStore((state) => (mode === "showcase" ? state.showcaseWindowSize : state.singleWindowSize));
  const [queue] = useState(serialTasks);
  // The handle and mode a placing step has been queued for. A step undone before it started is asked
  // again by the next run; a factor change meanwhile only resizes, after that step.
  const placeQueued = useRef<{ window: DisplayWindow; mode: DisplayMode } | null>(null);

  useEffect(() => {
    if (displayWindow === null) return;
    let live = true;
    let started = false;
    const context = { window: displayWindow, positions };
    const first = placeQueued.current?.window !== displayWindow;
    const place = first || placeQueued.current?.mode !== mode;
    if (place) placeQueued.current = { window: displayWindow, mode };
    const saved = place ? positions.load().catch(() => null) : null;
    queue(async () => {
      if (!live) return;
      started = true;
      if (saved === null) return applyWindowSize(context, mode, factor);
      await placeWindow(context, mode, factor, await saved);
      if (first) await showPlacedWindow(context);
    });
    return () => {
      live = false;
      if (place && !started) placeQueued.current = null;
    };
  }, [queue, displayWindow, mode, factor, positions]);

  useEffect(() => {
    if (displayWindow === null) return;
    const context = { window: displayWindow, positions };
    const stop = followWindowSight((inSight) => {
      if (inSight) queue(() => bringBackOnScreen(context));
    });
    return () => {
      stop();
    };
  }, [queue, displayWindow, positions]);
}
