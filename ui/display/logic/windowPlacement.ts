// Where the display case stands on the desktop and how big it is: its size per mode and size
// factor, kept around its centre when it changes; held inside the monitor's work area; and its
// default place in the bottom-right corner. Positions and outer sizes are physical pixels.

import type { MonitorInfo, Position, Size } from "../../platform";
import type { DisplayMode } from "../../state";

export interface Area {
  x: number;
  y: number;
  width: number;
  height: number;
}

/** Margins from the work area's edges when the window is held inside it. */
export const INSIDE_MARGIN = { position: 24, single: 18, showcase: 32 } as const;

/** Side, top and bottom margins of the default bottom-right place. */
const DEFAULT_MARGINS: Record<DisplayMode, { side: number; top: number; bottom: number }> = {
  single: { side: 36, top: 36, bottom: 48 },
  showcase: { side: 112, top: 112, bottom: 84 },
};

/** The window's logical size for a mode and its size factor: 240 x 300 (single) or 300 x 315 (showcase) times the factor. */
export function displayWindowSize(mode: DisplayMode, factor: number): Size {
  const [width, height] = mode === "showcase" ? [300, 315] : [240, 300];
  return { width: Math.round(width * factor), height: Math.round(height * factor) };
}

/** The position that keeps the window's centre where it was when its outer size changes. */
export function recentred(position: Position, oldSize: Size, newSize: Size): Position {
  return {
    x: Math.round(position.x + (oldSize.width - newSize.width) / 2),
    y: Math.round(position.y + (oldSize.height - newSize.height) / 2),
  };
}

/** A monitor as a shell reports it; some report no work area. */
export type MonitorArea = Pick<MonitorInfo, "position" | "size"> & { workArea?: MonitorInfo["workArea"] | null };

/** The area to stay in on a monitor: its work area, or its whole area where the shell reports none. */
export function workAreaOf(monitor: MonitorArea): Area {
  const { position, size } = monitor.workArea ?? monitor;
  return { x: position.x, y: position.y, width: size.width, height: size.height };
}

function clamp(value: number, low: number, high: number): number {
  return Math.min(Math.max(value, low), high);
}

/** The position of a window of `outer` size moved (as little as needed) inside `area`, `margin` from its edges. */
export function keptInside(position: Position, outer: Size, area: Area, margin: number = INSIDE_MARGIN.position): Position {
  const low = { x: area.x + margin, y: area.y + margin };
  const high = {
    x: Math.max(low.x, area.x + area.width - outer.width - margin),
    y: Math.max(low.y, area.y + area.height - outer.height - margin),
  };
  return { x: Math.round(clamp(position.x, low.x, high.x)), y: Math.round(clamp(position.y, low.y, high.y)) };
}

/** The bottom-right corner of the area, with the mode's margins. */
export function defaultPosition(mode: DisplayMode, outer: Size, area: Area): Position {
  const { side, top, bottom } = DEFAULT_MARGINS[mode];
  return {
    x: Math.round(Math.max(area.x + side, area.x + area.width - outer.width - side)),
    y: Math.round(Math.max(area.y + top, area.y + area.height - outer.height - bottom)),
  };
}
