import { describe, expect, it } from "vitest";
import { IDLE_BOB_HEIGHT, idleBobAt, pictureBobTiming, sineEase } from "./idleBob";

// Where an alternating CSS animation of `durationS` per run, started with `delayS` at `startS`, stands
// at `atS`: its share of the way from the first keyframe to the last.
function alternatingShare(durationS: number, delayS: number, startS: number, atS: number): number {
  const elapsed = atS - startS - delayS;
  const run = Math.floor(elapsed / durationS);
  const within = (elapsed - run * durationS) / durationS;
  return sineEase(run % 2 === 0 ? within : 1 - within);
}

describe("pictureBobTiming", () => {
  it.each([0, 0.4, 1.05, 2.2, 3.9, 17.31, 600.5])("lifts the picture as the scene lifts the figures, %s s after the clock started", (startedS) => {
    const clockStartMs = 5000;
    const nowMs = clockStartMs + startedS * 1000;
    const { durationS, delayS } = pictureBobTiming(nowMs, clockStartMs);
    // The animation starts now; over the next seconds it follows the scene's bob.
    for (const laterS of [0, 0.3, 1.1, 2.5, 4.2, 9.7]) {
      const atS = startedS + laterS;
      expect(alternatingShare(durationS, delayS, startedS, atS) * IDLE_BOB_HEIGHT).toBeCloseTo(idleBobAt(atS), 6);
    }
  });

  it("starts within one run's length of its beginning", () => {
    for (const startedS of [0, 1, 2.09, 4.18, 100]) {
      const { durationS, delayS } = pictureBobTiming(startedS * 1000, 0);
      expect(delayS).toBeLessThanOrEqual(0);
      expect(delayS).toBeGreaterThan(-2 * durationS);
    }
  });
});
