import { describe, expect, it } from "vitest";
import { layoutSlot } from "./showcaseLayout";

type Slot = [x: number, y: number, z: number, scale: number, rotationY: number];

function slotsOf(layout: string, n: number): Slot[] {
  return Array.from({ length: n }, (_, i) => {
    const { x, y, z, scale, rotationY } = layoutSlot(layout, i, n);
    return [x, y, z, scale, rotationY];
  });
}

function expectSlots(actual: Slot[], expected: Slot[]): void {
  expect(actual).toHaveLength(expected.length);
  actual.forEach((slot, i) => slot.forEach((value, k) => expect(value, `slot ${i} value ${k}`).toBeCloseTo(expected[i]![k]!, 10)));
}

describe("layoutSlot", () => {
  it.each<[string, number, Slot[]]>([
    [
      "hero-steps",
      6,
      [
        [-0.56, -0.32, 0, 0.7, 0.05],
        [0, -0.32, 0, 0.7, 0],
        [0.56, -0.32, 0, 0.7, -0.05],
        [-0.56, 0.44, 0, 0.7, 0.05],
        [0, 0.44, 0, 0.7, 0],
        [0.56, 0.44, 0, 0.7, -0.05],
      ],
    ],
    [
      "hero-steps",
      3,
      [
        [-0.62, 0, -0.01, 0.96, 0.08],
        [0, 0, -0.06, 0.96, 0],
        [0.62, 0, -0.01, 0.96, -0.08],
      ],
    ],
    [
      "single-row",
      4,
      [
        [-0.75, 0, 0.09, 0.78, 0.12],
        [-0.25, 0, 0.03, 0.78, 0.04],
        [0.25, 0, 0.03, 0.78, -0.04],
        [0.75, 0, 0.09, 0.78, -0.12],
      ],
    ],
    [
      "tiered-rows",
      5,
      [
        [-0.7, -0.38, 0, 0.72, 0.08],
        [-0.08, -0.38, 0, 0.72, 0.04],
        [0.54, -0.38, 0, 0.72, 0],
        [-0.23, 0.38, 0, 0.72, -0.02],
        [0.39, 0.38, 0, 0.72, -0.06],
      ],
    ],
    ["hero-steps", 1, [[0, 0, -0.06, 1.04, 0]]],
    [
      "single-row",
      2,
      [
        [-0.29, 0, 0.03, 0.88, 0.04],
        [0.29, 0, 0.03, 0.88, -0.04],
      ],
    ],
  ])("%s with %i figures", (layout, n, expected) => {
    expectSlots(slotsOf(layout, n), expected);
  });

  it("single-row with five figures uses the two rows of tiered-rows", () => {
    expectSlots(slotsOf("single-row", 5), slotsOf("tiered-rows", 5));
  });

  it("an unknown layout follows hero-steps", () => {
    expectSlots(slotsOf("series-wall", 4), slotsOf("hero-steps", 4));
    expectSlots(slotsOf("series-wall", 2), slotsOf("hero-steps", 2));
  });
});
