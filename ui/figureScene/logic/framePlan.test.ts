import { describe, expect, it } from "vitest";
import { bobMovesPicture, framePlan, livelierMotion, type SceneMotion } from "./framePlan";
import type { DisplayFrameBudget } from "../../state";

describe("framePlan", () => {
  const every = { kind: "every-frame" } as const;
  const none = { kind: "none" } as const;
  const capped = (framesPerSecond: number) => ({ kind: "capped", framesPerSecond }) as const;
  const cases: [boolean, SceneMotion, DisplayFrameBudget, ReturnType<typeof framePlan>][] = [
    // Out of sight nothing is drawn, whatever moves.
    [false, "direct", "smooth", none],
    [false, "ambient", "balanced", none],
    [false, "still", "saver", none],
    // A gesture, a drag or the interaction is drawn every frame under every budget.
    [true, "direct", "smooth", every],
    [true, "direct", "balanced", every],
    [true, "direct", "saver", every],
    // Auto-rotation, the bob and the effects at the budget's rate.
    [true, "ambient", "smooth", every],
    [true, "ambient", "balanced", capped(30)],
    [true, "ambient", "saver", capped(15)],
    // At rest nothing is redrawn.
    [true, "still", "smooth", none],
    [true, "still", "balanced", none],
  ];
  it.each(cases)("in sight %s, motion %s, budget %s", (inSight, motion, budget, plan) => {
    expect(framePlan(inSight, motion, budget)).toEqual(plan);
  });
});

describe("bobMovesPicture", () => {
  it.each([
    [true, "still", true],
    [true, "ambient", false],
    [true, "direct", false],
    [false, "still", false],
  ] as const)("in sight %s with motion %s: %s", (inSight, motion, moves) => {
    expect(bobMovesPicture(inSight, motion)).toBe(moves);
  });
});

describe("livelierMotion", () => {
  it.each([
    ["still", "ambient", "ambient"],
    ["direct", "ambient", "direct"],
    ["still", "still", "still"],
  ] as const)("%s and %s: %s", (a, b, livelier) => {
    expect(livelierMotion(a, b)).toBe(livelier);
    expect(livelierMotion(b, a)).toBe(livelier);
  });
});
