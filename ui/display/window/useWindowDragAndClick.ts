// Drag and click on the display case, listened for on the whole page in the capture phase so the
// handler sees every press before any element of the page does.

import { useEffect, useRef } from "react";
import type { Position } from "../../platform";
import { useSettingsStore, type DisplayMode } from "../../state";
import type { DisplayWindow } from "./displayWindow";
import { monitorPlaceStore } from "./monitorPlaceStore";
import { leftPlaceStore } from "./placementTasks";
import { savedPosition } from "./savedPosition";
import { WindowDragAndClick } from "./windowDragAndClick";

// The case dragged onto another monitor than the one chosen to show it on stays there: the choice
// follows it.
async function keepWhereLeft(displayWindow: DisplayWindow | null, position: Position): Promise<void> {
  if (displayWindow === null) return savedPosition.save(position);
  const key = await leftPlaceStore(displayWindow, savedPosition, monitorPlaceStore).saveOnMonitor(position);
  const { showOn, setShowOn } = useSettingsStore.getState();
  if (showOn !== null && key !== null && key !== showOn) setShowOn(key);
}

export function useWindowDragAndClick(displayWindow: DisplayWindow | null, mode: DisplayMode): void {
  const current = useRef({ displayWindow, mode });
  current.current = { displayWindow, mode };

  useEffect(() => {
    const handler = new WindowDragAndClick({
      window: () => current.current.displayWindow,
      mode: () => current.current.mode,
      interact: () => useSettingsStore.getState().interact(),
      savePosition: (position) => keepWhereLeft(current.current.displayWindow, position),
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
