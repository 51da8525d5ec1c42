// The figures' idle bob: a slow lift and fall by a hundredth of a unit, following the scene's clock.
// At rest it is shown by moving the drawn picture with a CSS animation, which must lift and fall in step
// with the scene's own bob so that nothing jumps when drawing switches between the two.

export const IDLE_BOB_HEIGHT = 0.01;
/** Radians per second. */
export const IDLE_BOB_RATE = 1.5;

/** The bob's lift at `seconds` on the scene's clock, from 0 to IDLE_BOB_HEIGHT. */
export function idleBobAt(seconds: number): number {
  return ((Math.sin(IDLE_BOB_RATE * seconds) + 1) / 2) * IDLE_BOB_HEIGHT;
}

/**
 * The CSS animation that lifts the picture as the bob lifts the figures: each run goes from the bottom
 * to the top in half a period (the direction alternating), eased like a sine, and a negative delay
 * starts it where the bob stands `nowMs` after the clock started at `clockStartMs`.
 */
export function pictureBobTiming(nowMs: number, clockStartMs: number): { durationS: number; delayS: number } {
  const fullTurn = 2 * Math.PI;
  const seconds = (nowMs - clockStartMs) / 1000;
  // The bob is at its bottom where the sine is at -1: a quarter turn before each whole turn.
  const sinceBottom = (((IDLE_BOB_RATE * seconds + Math.PI / 2) % fullTurn) + fullTurn) % fullTurn;
  return { durationS: Math.PI / IDLE_BOB_RATE, delayS: -sinceBottom / IDLE_BOB_RATE };
}

/** easeInOutSine, which the CSS animation's timing function draws. */
export function sineEase(progress: number): number {
  return (1 - Math.cos(Math.PI * progress)) / 2;
}
