// The display case's own window, as its placement and its drag use it: the few framework operations
// that act on the window showing this document, and the core's command that shows it. It is acquired once when the display root starts;
// without it nothing moves, resizes, shows or hides the window, and clicks on the page still work.

import {
  availableMonitors,
  hideWindow,
  invoke,
  monitorFromPoint,
  primaryMonitor,
  setWindowPosition,
  setWindowInputRegion,
  setWindowSize,
  startWindowDragging,
  windowState,
  type FrameworkApi,
} from "../../platform";
import { logger } from "../../shared/logger";

export type DisplayWindow = Pick<
  FrameworkApi,
  | "windowState"
  | "setWindowPosition"
  | "setWindowSize"
  | "setWindowInputRegion"
  | "startWindowDragging"
  | "showWindow"
  | "hideWindow"
  | "monitorFromPoint"
  | "primaryMonitor"
  | "availableMonitors"
>;

const thisWindow: DisplayWindow = {
  windowState,
  setWindowPosition,
  setWindowSize,
  setWindowInputRegion,
  startWindowDragging,
  // Through the core's command for it, which also decides whether the display case takes the focus.
  showWindow: () => invoke("show_pet_window").then(() => undefined),
  hideWindow,
  monitorFromPoint,
  primaryMonitor,
  availableMonitors,
};

/** The window when the shell answers for it (asking for its state proves that), else null. */
export async function acquireDisplayWindow(): Promise<DisplayWindow | null> {
  try {
    await thisWindow.windowState();
    return thisWindow;
  } catch (error) {
    logger.error("Failed to acquire current display window handle", error);
    return null;
  }
}
