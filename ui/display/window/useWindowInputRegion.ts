// Hands the display case's input region to its window whenever it changes: one request at a time,
// the latest region once the one before has been answered, so a burst of reads costs one call. A
// refused region is not asked for again, but a newer one is, even one wanted while it was refused.

import { useEffect } from "react";
import type { WindowRect } from "../../platform";
import { logger } from "../../shared/logger";
import { useSettingsStore } from "../../state";
import { sameRectangles } from "../logic";
import type { DisplayWindow } from "./displayWindow";
import { useInputRegion, wantedInputRegion } from "./inputRegion";

export function useWindowInputRegion(displayWindow: DisplayWindow | null): void {
  useEffect(() => {
    if (displayWindow === null) return;
    let sending = false;
    let stopped = false;
    // The region last refused, said once and not asked for again until another is wanted.
    let refused: WindowRect[] | null | undefined;
    const wanted = () => wantedInputRegion(useSettingsStore.getState().displayClickThrough, useInputRegion.getState());
    const send = async () => {
      if (sending) return;
      sending = true;
      try {
        for (let region = wanted(); !stopped && !sameRectangles(region, useInputRegion.getState().applied); region = wanted()) {
          if (refused !== undefined && sameRectangles(region, refused)) break;
          try {
            await displayWindow.setWindowInputRegion(region);
            if (!stopped) useInputRegion.setState({ applied: region });
            refused = undefined;
          } catch (error) {
            if (refused === undefined) logger.error("Failed to set where the display window takes the mouse", error);
            refused = region;
          }
        }
      } finally {
        sending = false;
      }
    };
    const stopRegion = useInputRegion.subscribe(() => void send());
    const stopSettings = useSettingsStore.subscribe((state, previous) => {
      if (state.displayClickThrough !== previous.displayClickThrough) void send();
    });

    const held = (event: MouseEvent) => useInputRegion.setState({ pressed: event.buttons !== 0 });
    window.addEventListener("mousedown", held, true);
    window.addEventListener("mouseup", held, true);
    // While the window system carries the window the release may never reach the page: the next move
    // without a button ends the hold.
    const moved = (event: MouseEvent) => {
      if (event.buttons === 0 && useInputRegion.getState().pressed) useInputRegion.setState({ pressed: false });
    };
    window.addEventListener("mousemove", moved, true);
    void send();
    return () => {
      stopped = true;
      stopRegion();
      stopSettings();
      window.removeEventListener("mousedown", held, true);
      window.removeEventListener("mouseup", held, true);
      window.removeEventListener("mousemove", moved, true);
    };
  }, [displayWindow]);
}
