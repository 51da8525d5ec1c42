// Whether an avatar's spring bones (hair, clothes) are still moving: they are drawn while they
// visibly swing and until they have stayed still for a few frames, so a swing is not cut short. A
// joint's swing is its own turn (against its parent) times its length on the screen: the hair lags a
// breath's step by less than the step itself, under half a pixel, while a swing after a drag is many.

/** A joint whose own turn since the last frame moved its end by less than this many CSS pixels is still. */
export const SPRING_STILL_PIXELS = 0.5;
/** Frames in a row of stillness after which the springs are taken as settled. */
export const SPRING_STILL_FRAMES = 6;
/** The longest step the springs are simulated by at once, so a long pause between frames does not throw them. */
export const SPRING_MAX_STEP_S = 1 / 20;

/** How far, in CSS pixels, a joint `lengthPixels` long on the screen moved its end by turning `turn` radians. */
export function jointSwingPixels(turn: number, lengthPixels: number): number {
  return 2 * Math.sin(Math.min(Math.abs(turn), Math.PI) / 2) * lengthPixels;
}

/** The count of still frames after a frame in which the joints' ends moved by at most `largestSwingPixels`. */
export function stillFramesAfter(stillFrames: number, largestSwingPixels: number): number {
  return largestSwingPixels < SPRING_STILL_PIXELS ? stillFrames + 1 : 0;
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
