import { describe, expect, it } from "vitest";
import { jointSwingPixels, SPRING_STILL_PIXELS, SPRING_SWAY_MAX_PIXELS, springsSettled, springSwayPixels, stillFramesAfter } from "./springRest";

describe("springRest", () => {
  it("settles only after several still frames in a row", () => {
    let still = 0;
    const swings = [5, 1, 0.01, 0.01, 2, 0, 0, 0, 0, 0, 0, 0];
    const settledAfter = swings.map((swing) => springsSettled((still = stillFramesAfter(still, swing))));
    expect(settledAfter.indexOf(true)).toBe(swings.length - 2);
    expect(stillFramesAfter(3, SPRING_STILL_PIXELS)).toBe(0);
  });

  it("measures a joint's swing as the chord its end draws", () => {
    expect(jointSwingPixels(Math.PI / 3, 30)).toBeCloseTo(30, 9);
    expect(jointSwingPixels(-0.001, 40)).toBeCloseTo(0.04, 5);
    expect(jointSwingPixels(0.3, 0)).toBe(0);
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
