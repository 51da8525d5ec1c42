// The display window's size and place, which this document alone decides: the core makes the window
// hidden, and the first step here gives it the mode's size and its saved or default position and only
// then shows it, so it appears once, where it belongs. Every change of the effective mode places it
// again the same way; a change of the mode's size factor only resizes it, around its centre; each time
// it comes back into sight off every monitor it is brought back onto the primary one. At start, after
// each change of the monitors and of the monitor chosen to show it on, it goes to the monitor it
// belongs on (followMonitors). The steps run in order, one at a time, so the last word on the place is
// the latest step's. Its queue is handed out for the other steps on the place (a drag's save).

import { useEffect, useRef, useState } from "react";
import { followMonitorChanges, followWindowSight } from "../../platform";
import { useSettingsStore, type DisplayMode } from "../../state";
import type { DisplayWindow } from "./displayWindow";
import { monitorPlaceStore, type MonitorPlaceStore } from "./monitorPlaceStore";
import { applyWindowSize, bringBackOnScreen, followMonitors, leftPlaceStore, placeWindow, showPlacedWindow } from "./placementTasks";
import { savedPosition, type PositionStore } from "./savedPosition";
import { serialTasks, type TaskQueue } from "./serialTasks";

export function useWindowPlacement(
  handle: DisplayWindow | null,
  mode: DisplayMode,
  storedStateRead: boolean,
  positions: PositionStore = savedPosition,
  places: MonitorPlaceStore = monitorPlaceStore,
): TaskQueue {
  // Nothing is placed before the stored settings are read: the mode, its size and the monitor chosen
  // come with them, and the window is shown once, where they put it.
  const displayWindow = storedStateRead ? handle : null;
  const factor = useSettingsStore((state) => (mode === "showcase" ? state.showcaseWindowSize : state.singleWindowSize));
  const chosen = useSettingsStore((state) => state.showOn);
  const [queue] = useState(serialTasks);
  // The handle and mode a placing step has been queued for. A step undone before it started is asked
  // again by the next run; a factor change meanwhile only resizes, after that step.
  const placeQueued = useRef<{ window: DisplayWindow; mode: DisplayMode } | null>(null);

  useEffect(() => {
    if (displayWindow === null) return;
    let live = true;
    let started = false;
    const context = { window: displayWindow, positions };
    // What the window is put at here is where it was left on its monitor, unless it stands aside.
    const kept = { window: displayWindow, positions: leftPlaceStore(displayWindow, positions, places, { homeOnly: true }) };
    const first = placeQueued.current?.window !== displayWindow;
    const place = first || placeQueued.current?.mode !== mode;
    if (place) placeQueued.current = { window: displayWindow, mode };
    const saved = place ? positions.load().catch(() => null) : null;
    queue(async () => {
      if (!live) return;
      started = true;
      if (saved === null) return applyWindowSize(kept, mode, factor);
      const left = await saved;
      // At start the monitors' own places are followMonitors' to keep.
      const place = await placeWindow(first ? context : kept, mode, factor, left);
      if (!first) return;
      await followMonitors(context, places, mode, factor, useSettingsStore.getState().showOn, { at: place, left });
      await showPlacedWindow(context);
    });
    return () => {
      live = false;
      if (place && !started) placeQueued.current = null;
    };
  }, [queue, displayWindow, mode, factor, positions, places]);

  // The latest mode and factor, for a change of the monitors; a step queued at start has placed the
  // window before these run.
  const shape = useRef({ mode, factor });
  shape.current = { mode, factor };
  const chosenSeen = useRef<string | null | undefined>(undefined);

  useEffect(() => {
    if (displayWindow === null) return;
    const context = { window: displayWindow, positions };
    const stop = followMonitorChanges(() =>
      queue(() => followMonitors(context, places, shape.current.mode, shape.current.factor, useSettingsStore.getState().showOn)),
    );
    return () => {
      stop();
    };
  }, [queue, displayWindow, positions, places]);

  useEffect(() => {
    if (displayWindow === null) return;
    // The first value was applied at start; each change after it moves the window.
    const before = chosenSeen.current;
    chosenSeen.current = chosen;
    if (before === undefined || before === chosen) return;
    const context = { window: displayWindow, positions };
    queue(() => followMonitors(context, places, shape.current.mode, shape.current.factor, chosen));
  }, [queue, displayWindow, positions, places, chosen]);

  useEffect(() => {
    if (displayWindow === null) return;
    const kept = { window: displayWindow, positions: leftPlaceStore(displayWindow, positions, places, { homeOnly: true }) };
    const stop = followWindowSight((inSight) => {
      if (inSight) queue(() => bringBackOnScreen(kept));
    });
    return () => {
      stop();
    };
  }, [queue, displayWindow, positions, places]);

  return queue;
}
