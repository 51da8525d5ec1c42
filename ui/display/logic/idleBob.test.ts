import { describe, expect, it } from "vitest";
import { IDLE_BOB_HEIGHT, idleBobAt, pictureBobLevels, pictureBobTiming, sineEase } from "./idleBob";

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

describe("pictureBobLevels", () => {
  it.each([1, 2.19, 3.6, 7])("steps a %s pixel bob within half a step of the smooth one", (height) => {
    const levels = pictureBobLevels(height);
    const step = height / Math.round(height);
    expect(levels[0]).toEqual({ offset: 0, lift: 0 });
    expect(levels.at(-1)!.lift).toBeCloseTo(height, 9);
    for (let progress = 0; progress <= 1; progress += 0.001) {
      const held = levels.filter((level) => level.offset <= progress).at(-1)!;
      expect(Math.abs(held.lift - sineEase(progress) * height)).toBeLessThanOrEqual(step / 2 + 1e-9);
    }
  });

  it("has nothing to show for a bob under half a pixel", () => {
    expect(pictureBobLevels(0.4)).toEqual([]);
  });
});
