// When the window fit measures the stage, and when a measurement calls for a new scale. Measuring
// walks the whole stage, so after the two warm-up frames of a reset it happens only every 30th
// frame, and a box that has barely moved keeps the current scale (no visible jitter).

import type { Box3 } from "three";

const WARM_UP_FRAMES = 2;
const MEASURE_EVERY = 30;
/** Both corners of the box must move farther than this for a new fit. */
const BOX_TOLERANCE = 0.025;

export interface FitProgress {
  /** Frames counted since the last reset. */
  frames: number;
  /** The box the current scale was computed for. */
  box: Box3 | null;
}

export function freshFitProgress(): FitProgress {
  return { frames: 0, box: null };
}

/** Counts a rendered frame; true when this frame measures the stage. */
export function countFitFrame(progress: FitProgress): boolean {
  progress.frames += 1;
  return progress.frames <= WARM_UP_FRAMES || progress.frames % MEASURE_EVERY === 0;
}

/** True unless a box was remembered and neither corner of `box` moved farther than the tolerance. */
export function fitBoxMoved(previous: Box3 | null, box: Box3): boolean {
  return previous === null || previous.min.distanceTo(box.min) > BOX_TOLERANCE || previous.max.distanceTo(box.max) > BOX_TOLERANCE;
}
