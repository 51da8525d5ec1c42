// What a wheel step over the display case changes: without Shift the window's size factor of the
// chosen mode, with Shift the camera's distance (single view) or the showcase stage's scale.
// "Showcase" is the stored display mode, even when a lone listed figure is drawn as the single view.

import type { DisplayMode } from "../../state";
import { clamp, type NumberRange } from "../../state/numbers";

export type WheelTarget = "windowSize" | "cameraDistance" | "showcaseStageScale";

const WINDOW_SIZE_STEP = 0.05;
const SHOWCASE_STAGE_SCALE_STEP = 0.06;
/** Camera distance per pixel of wheel delta. */
const DISTANCE_PER_DELTA = 0.002;
export const CAMERA_DISTANCE_RANGE: NumberRange = [1.5, 4];

export function wheelTarget(shiftKey: boolean, displayMode: DisplayMode): WheelTarget {
  if (!shiftKey) return "windowSize";
  return displayMode === "showcase" ? "showcaseStageScale" : "cameraDistance";
}

/** -1 for a step towards the user (positive delta), +1 otherwise. */
export function wheelDirection(delta: number): -1 | 1 {
  return delta > 0 ? -1 : 1;
}

/**
 * The vertical delta of a wheel event. With Shift held, browsers and GTK turn a vertical wheel
 * into a horizontal one, so its delta then arrives as deltaX.
 */
export function verticalWheelDelta(event: { deltaX: number; deltaY: number; shiftKey: boolean }): number {
  return event.deltaY === 0 && event.shiftKey ? event.deltaX : event.deltaY;
}

export function steppedWindowSize(current: number, delta: number, range: NumberRange): number {
  return clamp(current + WINDOW_SIZE_STEP * wheelDirection(delta), range);
}

export function steppedShowcaseStageScale(current: number, delta: number, range: NumberRange): number {
  return clamp(current + SHOWCASE_STAGE_SCALE_STEP * wheelDirection(delta), range);
}

/** Towards the user moves the camera away, in proportion to the delta. */
export function steppedCameraDistance(current: number, delta: number): number {
  return clamp(current + DISTANCE_PER_DELTA * delta, CAMERA_DISTANCE_RANGE);
}
