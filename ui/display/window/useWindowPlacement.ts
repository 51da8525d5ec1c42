// The display window's size and place: at start and on every change of the effective mode it takes
// the mode's size and then its saved or default position; a change of the mode's size factor only
// resizes it, around its centre. The steps run in order, one at a time, so the last word on the place
// is the position step's.

import { useEffect, useRef, useState } from "react";
import { useSettingsStore, type DisplayMode } from "../../state";
import type { DisplayWindow } from "./displayWindow";
import { applyWindowSize, restoreWindowPosition } from "./placementTasks";
import { savedPosition, type PositionStore } from "./savedPosition";
import { serialTasks } from "./serialTasks";

export function useWindowPlacement(displayWindow: DisplayWindow | null, mode: DisplayMode, positions: PositionStore = savedPosition): void {
  const factor = useSettingsStore((state) => (mode === "showcase" ? state.showcaseWindowSize : state.singleWindowSize));
  const [queue] = useState(serialTasks);
  // The handle and mode a position step has been queued for. A step undone before it started is
  // asked again by the next run; a factor change meanwhile only resizes, after that step.
  const placeQueued = useRef<{ window: DisplayWindow; mode: DisplayMode } | null>(null);

  useEffect(() => {
    if (displayWindow === null) return;
    let live = true;
    let started = false;
    const context = { window: displayWindow, positions };
    const place = placeQueued.current?.window !== displayWindow || placeQueued.current.mode !== mode;
    if (place) placeQueued.current = { window: displayWindow, mode };
    // Read now, beside the resize: what the resize may save is not the place the user left it.
    const saved = place ? positions.load().catch(() => null) : null;
    queue(async () => {
      if (!live) return;
      started = true;
      await applyWindowSize(context, mode, factor, !place);
      if (saved !== null) await restoreWindowPosition(context, mode, factor, await saved);
    });
    return () => {
      live = false;
      if (place && !started) placeQueued.current = null;
    };
  }, [queue, displayWindow, mode, factor, positions]);
}
