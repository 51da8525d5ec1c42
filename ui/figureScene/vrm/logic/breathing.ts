// The slow breath of an avatar at rest, and whether its change is worth a drawn frame: the breath's
// projected swing is measured once per drawn frame, so between frames the change in pixels is known
// from the breath alone, without posing or drawing anything.

import { BREATH_CHEST_PITCH, BREATH_SHOULDER_LIFT } from "./restPose";

/** One breath, in seconds. */
export const BREATH_PERIOD_S = 4.6;
/** Below this many CSS pixels of change since the last drawn frame, the breath is not drawn. */
export const BREATH_DRAW_PIXELS = 0.5;

/** The breath at `seconds` (the figure's own phase added), from -1 (out) to 1 (in). */
export function breathAt(seconds: number, phase = 0): number {
  return Math.sin((2 * Math.PI * seconds) / BREATH_PERIOD_S + phase);
}

/**
 * Whether the breath moved the picture enough to draw it. `swingPixels` is how far the
 * furthest-moving point travels on screen from breath -1 to breath 1.
 */
export function breathWorthDrawing(drawnBreath: number, breath: number, swingPixels: number): boolean {
  return (Math.abs(breath - drawnBreath) / 2) * swingPixels >= BREATH_DRAW_PIXELS;
}

/**
 * How far, in world units, the breath moves the avatar's furthest-moving points from breath -1 to 1:
 * the neck carried by the chest's pitch (the head above it keeps its bearing), the shoulders' ends
 * rising (the arms hang on unturned).
 */
export function breathSwing(chestToNeck: number, shoulderLength: number): number {
  return Math.max(chestToNeck * 2 * BREATH_CHEST_PITCH, shoulderLength * 2 * BREATH_SHOULDER_LIFT);
}
