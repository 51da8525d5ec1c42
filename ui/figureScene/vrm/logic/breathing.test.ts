import { describe, expect, it } from "vitest";
import { breathSwing, breathWorthDrawing } from "./breathing";

describe("breathing", () => {
  it.each([
    // drawn breath, breath now, swing in pixels, worth a frame
    [0, 0.05, 4, false],
    [0, 0.25, 4, true],
    [0.9, 1, 4, false],
    [-1, 1, 0.4, false],
    [-1, 1, 1, true],
    [0.2, 0.2, 100, false],
  ])("from breath %s to %s over a %s px swing draws: %s", (drawn, now, swing, expected) => {
    expect(breathWorthDrawing(drawn, now, swing)).toBe(expected);
  });

  it("swings by the neck carried by the chest or by the shoulders' ends, whichever moves further", () => {
    expect(breathSwing(1, 0)).toBeGreaterThan(0);
    expect(breathSwing(0, 1)).toBeGreaterThan(0);
    expect(breathSwing(2, 1)).toBe(Math.max(breathSwing(2, 0), breathSwing(0, 1)));
  });
});
