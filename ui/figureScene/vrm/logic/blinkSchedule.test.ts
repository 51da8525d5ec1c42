import { describe, expect, it } from "vitest";
import { BLINK_GAP_S, BLINK_LENGTH_S, blinkSchedule, DOUBLE_BLINK_PAUSE_S, figureSeed, type Blink } from "./blinkSchedule";

function blinksUntil(seed: number, seconds: number): Blink[] {
  const schedule = blinkSchedule(seed);
  const blinks: Blink[] = [];
  let blink = schedule.blinkAround(0);
  while (blink.start < seconds) {
    blinks.push(blink);
    blink = schedule.blinkAround(blink.end);
  }
  return blinks;
}

describe("blinkSchedule", () => {
  const blinks = blinksUntil(figureSeed("custom:lumi"), 3600);

  it("shuts the eyes for 120-180 ms each time", () => {
    for (const { start, end } of blinks) {
      expect(end - start).toBeGreaterThanOrEqual(BLINK_LENGTH_S.min);
      expect(end - start).toBeLessThanOrEqual(BLINK_LENGTH_S.max);
    }
  });

  it("waits 2-7 s between blinks, except within a double blink, which never becomes a triple", () => {
    const gaps = blinks.slice(1).map((blink, i) => blink.start - blinks[i]!.end);
    const isPause = (gap: number | undefined) => gap !== undefined && Math.abs(gap - DOUBLE_BLINK_PAUSE_S) < 1e-9;
    const doubles = gaps.filter(isPause);
    expect(doubles.length / gaps.length).toBeGreaterThan(0.08);
    expect(doubles.length / gaps.length).toBeLessThan(0.3);
    gaps.forEach((gap, i) => {
      if (isPause(gap)) expect(isPause(gaps[i + 1])).toBe(false);
      else expect(gap >= BLINK_GAP_S.min && gap <= BLINK_GAP_S.max).toBe(true);
    });
  });

  it("gives the same figure the same blinks and two figures different ones", () => {
    expect(blinksUntil(figureSeed("custom:lumi"), 60)).toEqual(blinksUntil(figureSeed("custom:lumi"), 60));
    const other = blinksUntil(figureSeed("custom:lumi-2"), 60);
    expect(other[0]!.start).not.toBeCloseTo(blinks[0]!.start, 2);
  });

  it("answers the blink under way while the eyes are shut, then the next one", () => {
    const schedule = blinkSchedule(7);
    const first = schedule.blinkAround(0);
    expect(schedule.blinkAround((first.start + first.end) / 2)).toEqual(first);
    expect(schedule.blinkAround(first.end).start).toBeGreaterThan(first.end);
  });
});
