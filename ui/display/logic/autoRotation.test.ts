import { describe, expect, it } from "vitest";
import { autoRotationStep } from "./autoRotation";

describe("autoRotationStep", () => {
  it.each([
    { name: "a 60 Hz frame", delta: 1 / 60, step: 0.005 },
    { name: "a stalled frame adds at most 0.01", delta: 2.5, step: 0.01 },
    { name: "no time", delta: 0, step: 0 },
    { name: "a negative time", delta: -0.1, step: 0 },
    { name: "an unknown time", delta: Number.NaN, step: 0 },
    { name: "an endless time", delta: Number.POSITIVE_INFINITY, step: 0 },
  ])("$name", ({ delta, step }) => {
    expect(autoRotationStep(delta)).toBeCloseTo(step, 10);
  });
});
