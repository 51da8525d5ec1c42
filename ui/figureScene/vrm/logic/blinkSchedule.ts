// When an avatar blinks: at irregular intervals of 2-7 s, now and then twice in a row, each blink
// 120-180 ms with the eyes shut. The draws come from a generator seeded per figure, so figures side
// by side do not blink together and a test sees the same blinks each run.

import { seededRandom } from "../../../shared/seededRandom";

export const BLINK_GAP_S = { min: 2, max: 7 } as const;
export const BLINK_LENGTH_S = { min: 0.12, max: 0.18 } as const;
/** Share of blinks followed by a second one. */
export const DOUBLE_BLINK_SHARE = 0.2;
/** Open time between the two blinks of a double blink. */
export const DOUBLE_BLINK_PAUSE_S = 0.14;

export interface Blink {
  /** Seconds on the figure's clock at which the eyes shut and open again. */
  start: number;
  end: number;
}

export interface BlinkSchedule {
  /** The blink under way or next to come at `seconds`; later times must not be asked before earlier ones. */
  blinkAround(seconds: number): Blink;
}

function between(random: () => number, range: { min: number; max: number }): number {
  return range.min + random() * (range.max - range.min);
}

export function blinkSchedule(seed: number, startSeconds = 0): BlinkSchedule {
  const random = seededRandom(seed);
  const firstStart = startSeconds + between(random, BLINK_GAP_S);
  let current: Blink = { start: firstStart, end: firstStart + between(random, BLINK_LENGTH_S) };
  let doubled = false;

  function following(blink: Blink): Blink {
    const double = !doubled && random() < DOUBLE_BLINK_SHARE;
    doubled = double;
    const start = blink.end + (double ? DOUBLE_BLINK_PAUSE_S : between(random, BLINK_GAP_S));
    return { start, end: start + between(random, BLINK_LENGTH_S) };
  }

  return {
    blinkAround(seconds) {
      while (current.end <= seconds) current = following(current);
      return current;
    },
  };
}

/** A stable number for a figure's id, to seed its blinks and its breath's phase. */
export function figureSeed(id: string): number {
  let hash = 2166136261;
  for (let i = 0; i < id.length; i += 1) hash = Math.imul(hash ^ id.charCodeAt(i), 16777619);
  return hash >>> 0;
}
