// Whether an avatar's spring bones (hair, clothes) are still moving: they are drawn while they
// move and until they have stayed still for a few frames, so a swing is not cut short.

/** A joint that turned less than this since the last frame (radians) is still. */
export const SPRING_STILL_ANGLE = 0.0015;
/** Frames in a row of stillness after which the springs are taken as settled. */
export const SPRING_STILL_FRAMES = 6;
/** The longest step the springs are simulated by at once, so a long pause between frames does not throw them. */
export const SPRING_MAX_STEP_S = 1 / 20;

/** The count of still frames after a frame in which the joints turned by at most `largestTurn`. */
export function stillFramesAfter(stillFrames: number, largestTurn: number): number {
  return largestTurn < SPRING_STILL_ANGLE ? stillFrames + 1 : 0;
}

export function springsSettled(stillFrames: number): boolean {
  return stillFrames >= SPRING_STILL_FRAMES;
}

/** The most CSS pixels one window move shakes the springs by, so a long jump does not fling them. */
export const SPRING_SWAY_MAX_PIXELS = 48;

/** A window move's displacement as the springs feel it: the same direction, at most SPRING_SWAY_MAX_PIXELS long. */
export function springSwayPixels(dx: number, dy: number): { x: number; y: number } {
  const length = Math.hypot(dx, dy);
  if (!Number.isFinite(length) || length === 0) return { x: 0, y: 0 };
  const share = Math.min(1, SPRING_SWAY_MAX_PIXELS / length);
  return { x: dx * share, y: dy * share };
}
