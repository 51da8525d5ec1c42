import { describe, expect, it } from "vitest";
import { SPRING_STILL_ANGLE, SPRING_SWAY_MAX_PIXELS, springsSettled, springSwayPixels, stillFramesAfter } from "./springRest";

describe("springRest", () => {
  it("settles only after several still frames in a row", () => {
    let still = 0;
    const turns = [0.05, 0.01, 0.0001, 0.0001, 0.02, 0, 0, 0, 0, 0, 0, 0];
    const settledAfter = turns.map((turn) => springsSettled((still = stillFramesAfter(still, turn))));
    expect(settledAfter.indexOf(true)).toBe(turns.length - 2);
    expect(stillFramesAfter(3, SPRING_STILL_ANGLE)).toBe(0);
  });

  it.each([
    [10, 0, { x: 10, y: 0 }],
    [0, -20, { x: 0, y: -20 }],
    [300, 400, { x: (300 * SPRING_SWAY_MAX_PIXELS) / 500, y: (400 * SPRING_SWAY_MAX_PIXELS) / 500 }],
    [0, 0, { x: 0, y: 0 }],
    [Number.NaN, 3, { x: 0, y: 0 }],
  ])("feels a window move of %s, %s px as %j", (dx, dy, expected) => {
    const sway = springSwayPixels(dx, dy);
    expect(sway.x).toBeCloseTo(expected.x, 9);
    expect(sway.y).toBeCloseTo(expected.y, 9);
  });
});
