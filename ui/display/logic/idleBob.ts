// The figures' idle bob: a slow lift and fall by a hundredth of a unit, following the scene's clock.
// At rest it is shown by moving the drawn picture with an animation, which must lift and fall in step
// with the scene's own bob so that nothing jumps when drawing switches between the two. The picture
// moves in whole-pixel steps at the moments the bob crosses each half pixel: a web view without a GPU
// repaints the window for every change of its position, and the bob is only a pixel or two high.

export const IDLE_BOB_HEIGHT = 0.01;
/** Radians per second. */
export const IDLE_BOB_RATE = 1.5;

/** The bob's lift at `seconds` on the scene's clock, from 0 to IDLE_BOB_HEIGHT. */
export function idleBobAt(seconds: number): number {
  return ((Math.sin(IDLE_BOB_RATE * seconds) + 1) / 2) * IDLE_BOB_HEIGHT;
}

/**
 * The timing of the animation that lifts the picture as the bob lifts the figures: each run goes from
 * the bottom to the top in half a period (the direction alternating), and a negative delay starts it
 * where the bob stands `nowMs` after the clock started at `clockStartMs`.
 */
export function pictureBobTiming(nowMs: number, clockStartMs: number): { durationS: number; delayS: number } {
  const fullTurn = 2 * Math.PI;
  const seconds = (nowMs - clockStartMs) / 1000;
  // The bob is at its bottom where the sine is at -1: a quarter turn before each whole turn.
  const sinceBottom = (((IDLE_BOB_RATE * seconds + Math.PI / 2) % fullTurn) + fullTurn) % fullTurn;
  return { durationS: Math.PI / IDLE_BOB_RATE, delayS: -sinceBottom / IDLE_BOB_RATE };
}

/** The bob's share of its height at `progress` through a run from the bottom to the top. */
export function sineEase(progress: number): number {
  return (1 - Math.cos(Math.PI * progress)) / 2;
}

export interface BobLevel {
  /** Share of the run at which the picture steps to this lift. */
  offset: number;
  /** CSS pixels. */
  lift: number;
}

/**
 * The lifts the picture steps through in one run to `heightPixels`, each held from its offset to the
 * next: about one per pixel, entered where the bob passes halfway between it and the one below. Empty
 * when the bob is too small to show.
 */
export function pictureBobLevels(heightPixels: number): BobLevel[] {
  const steps = Math.round(heightPixels);
  if (steps < 1) return [];
  const levels: BobLevel[] = [{ offset: 0, lift: 0 }];
  for (let step = 1; step <= steps; step += 1) {
    const share = (step - 0.5) / steps;
    levels.push({ offset: Math.acos(1 - 2 * share) / Math.PI, lift: (step * heightPixels) / steps });
  }
  return levels;
}
