// Drag and click on the display case, listened for on the whole page in the capture phase so the
// handler sees every press before any element of the page does.

import { useEffect, useRef } from "react";
import type { Position } from "../../platform";
import { useSettingsStore, type DisplayMode } from "../../state";
import type { DisplayWindow } from "./displayWindow";
import { monitorPlaceStore } from "./monitorPlaceStore";
import { leftPlaceStore } from "./placementTasks";
import { savedPosition } from "./savedPosition";
import type { TaskQueue } from "./serialTasks";
import { WindowDragAndClick } from "./windowDragAndClick";

// The case dragged onto another monitor than the one chosen to show it on stays there: the choice
// follows it.
async function keepWhereLeft(displayWindow: DisplayWindow | null, position: Position): Promise<void> {
  if (displayWindow === null) return savedPosition.save(position);
  const key = await leftPlaceStore(displayWindow, savedPosition, monitorPlaceStore).saveOnMonitor(position);
  const { showOn, setShowOn } = useSettingsStore.getState();
  if (showOn !== null && key !== null && key !== showOn) setShowOn(key);
}

/** `placement` runs the save after the placement steps queued before it, so none of them undoes it. */
export function useWindowDragAndClick(displayWindow: DisplayWindow | null, mode: DisplayMode, placement: TaskQueue): void {
  const current = useRef({ displayWindow, mode, placement });
  current.current = { displayWindow, mode, placement };

  useEffect(() => {
    const handler = new WindowDragAndClick({
      window: () => current.current.displayWindow,
      mode: () => current.current.mode,
      interact: () => useSettingsStore.getState().interact(),
      savePosition: (position) =>
        new Promise<void>((saved) =>
          current.current.placement(() => keepWhereLeft(current.current.displayWindow, position).finally(saved)),
        ),
    });
    const press = (event: MouseEvent) => handler.onPress(event);
    const move = (event: MouseEvent) => handler.onMove(event);
    const release = (event: MouseEvent) => handler.onRelease(event);
    window.addEventListener("mousedown", press, true);
    window.addEventListener("mousemove", move, true);
    window.addEventListener("mouseup", release, true);
    return () => {
      window.removeEventListener("mousedown", press, true);
      window.removeEventListener("mousemove", move, true);
      window.removeEventListener("mouseup", release, true);
    };
  }, []);
}
