// Hands the display case's input region to its window whenever it changes: one request at a time,
// the latest region once the one before has been answered, so a burst of reads costs one call.

import { useEffect } from "react";
import { logger } from "../../shared/logger";
import { useSettingsStore } from "../../state";
import { sameRectangles } from "../logic";
import type { DisplayWindow } from "./displayWindow";
import { useInputRegion, wantedInputRegion } from "./inputRegion";

export function useWindowInputRegion(displayWindow: DisplayWindow | null): void {
  useEffect(() => {
    if (displayWindow === null) return;
    let sending = false;
    let failed = false;
    const wanted = () => wantedInputRegion(useSettingsStore.getState().displayClickThrough, useInputRegion.getState());
    const send = async () => {
      if (sending) return;
      sending = true;
      try {
        for (let region = wanted(); !sameRectangles(region, useInputRegion.getState().applied); region = wanted()) {
          try {
            await displayWindow.setWindowInputRegion(region);
            useInputRegion.setState({ applied: region });
            failed = false;
          } catch (error) {
            // Said once; the next change tries again.
            if (!failed) logger.error("Failed to set where the display window takes the mouse", error);
            failed = true;
            break;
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
      stopRegion();
      stopSettings();
      window.removeEventListener("mousedown", held, true);
      window.removeEventListener("mouseup", held, true);
      window.removeEventListener("mousemove", moved, true);
    };
  }, [displayWindow]);
}
