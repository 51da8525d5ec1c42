// Drag and click on the display case, listened for on the whole page in the capture phase so the
// handler sees every press before any element of the page does.

import { useEffect, useRef } from "react";
import { useSettingsStore, type DisplayMode } from "../../state";
import type { DisplayWindow } from "./displayWindow";
import { savedPosition } from "./savedPosition";
import { WindowDragAndClick } from "./windowDragAndClick";

export function useWindowDragAndClick(displayWindow: DisplayWindow | null, mode: DisplayMode): void {
  const current = useRef({ displayWindow, mode });
  current.current = { displayWindow, mode };

  useEffect(() => {
    const handler = new WindowDragAndClick({
      window: () => current.current.displayWindow,
      mode: () => current.current.mode,
      interact: () => useSettingsStore.getState().interact(),
      savePosition: (position) => savedPosition.save(position),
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
