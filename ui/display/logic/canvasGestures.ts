// What a drag on the display case's canvas does. Only a left press with Ctrl (and without Alt)
// starts a gesture, and only outside the showcase: a plain or Alt drag belongs to the window,
// which moves with it. Ctrl turns and tilts the figure, Ctrl+Shift moves the stage; Shift held
// at any point of a gesture moves the stage.

import type { DisplayMode } from "../../state";
import { clamp, type NumberRange } from "../../state/numbers";

export type CanvasGesture = "rotate" | "move";

export interface PressKeys {
  button: number;
  ctrlKey: boolean;
  shiftKey: boolean;
  altKey: boolean;
}

/** Radians of yaw per pixel dragged sideways. */
const YAW_PER_PIXEL = 0.01;
/** Radians of tilt per pixel dragged down. */
const TILT_PER_PIXEL = 0.006;
/** Stage offset (world units) per pixel dragged. */
const STAGE_PER_PIXEL = 0.006;
export const TILT_RANGE: NumberRange = [-0.72, 0.72];

/** The gesture a press on the canvas starts, or null when it starts none. */
export function gestureForPress(press: PressKeys, displayMode: DisplayMode): CanvasGesture | null {
  if (press.button !== 0 || !press.ctrlKey || press.altKey || displayMode === "showcase") return null;
  return press.shiftKey ? "move" : "rotate";
}

export interface GestureTargets {
  yaw: number;
  tilt: number;
  stageX: number;
  stageY: number;
}

/**
 * The targets after a pointer move of (dx, dy) client pixels: the stage follows the pointer (up on
 * screen is up), or the figure turns with sideways moves and tilts with vertical ones.
 */
export function gestureStep(
  gesture: CanvasGesture,
  shiftKey: boolean,
  dx: number,
  dy: number,
  from: GestureTargets,
  stageOffsetRange: NumberRange,
): GestureTargets {
  if (gesture === "move" || shiftKey) {
    return {
      ...from,
      stageX: clamp(from.stageX + STAGE_PER_PIXEL * dx, stageOffsetRange),
      stageY: clamp(from.stageY - STAGE_PER_PIXEL * dy, stageOffsetRange),
    };
  }
  return { ...from, yaw: from.yaw + YAW_PER_PIXEL * dx, tilt: clamp(from.tilt + TILT_PER_PIXEL * dy, TILT_RANGE) };
}
