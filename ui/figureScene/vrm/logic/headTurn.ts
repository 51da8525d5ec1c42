// The head follows what the eyes look at, within a small angle, and eases there instead of snapping.

/** Largest head turn toward the look target, each way (12°). */
export const HEAD_TURN_LIMIT = (12 * Math.PI) / 180;
/** Time constant of the head's easing, in seconds. */
export const HEAD_EASE_S = 0.25;
/** Below this the head is taken as arrived (radians, about half a degree, which the bob's lift stays under). */
export const HEAD_SETTLED = 0.01;

export interface HeadTurn {
  yaw: number;
  pitch: number;
}

export const HEAD_AHEAD: HeadTurn = { yaw: 0, pitch: 0 };

function clampTurn(angle: number): number {
  return Math.max(-HEAD_TURN_LIMIT, Math.min(HEAD_TURN_LIMIT, angle));
}

/**
 * The head turn toward a target at `x`, `y`, `z` in the avatar's own frame (head at the origin, the
 * avatar facing +Z, +X its left); a target behind the head turns it no further than the limit.
 */
export function headTurnToward(x: number, y: number, z: number): HeadTurn {
  const ahead = Math.max(Math.abs(z), 1e-6);
  return { yaw: clampTurn(Math.atan2(x, ahead)), pitch: clampTurn(Math.atan2(-y, Math.hypot(x, ahead))) };
}

/** The head `seconds` later on its way from `current` to `goal`. */
export function easeHeadTurn(current: HeadTurn, goal: HeadTurn, seconds: number): HeadTurn {
  const keep = Math.exp(-Math.max(0, seconds) / HEAD_EASE_S);
  return { yaw: goal.yaw + (current.yaw - goal.yaw) * keep, pitch: goal.pitch + (current.pitch - goal.pitch) * keep };
}

export function headArrived(current: HeadTurn, goal: HeadTurn): boolean {
  return Math.abs(current.yaw - goal.yaw) < HEAD_SETTLED && Math.abs(current.pitch - goal.pitch) < HEAD_SETTLED;
}
