// The single view's stage turns slowly by itself. A stalled frame (a hidden window, a slow
// machine) counts as at most a thirtieth of a second, so the stage never jumps.

/** Radians per second. */
const AUTO_ROTATION_SPEED = 0.3;
/** A stalled frame turns the stage by at most this frame time. */
const LONGEST_ROTATION_STEP = 1 / 30;

/** The yaw one frame of `delta` seconds adds; nothing for a frame time that is not a positive number. */
export function autoRotationStep(delta: number): number {
  if (!(delta > 0) || !Number.isFinite(delta)) return 0;
  return Math.min(delta, LONGEST_ROTATION_STEP) * AUTO_ROTATION_SPEED;
}
