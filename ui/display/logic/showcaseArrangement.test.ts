import { describe, expect, it } from "vitest";
import type { DisplayConfig } from "../../catalogue";
import {
  displayScaleCompensation,
  placeShowcaseFigure,
  showcaseCommonScale,
  showcaseContainer,
  type ShowcaseFigureAdjustments,
} from "./showcaseArrangement";
import { layoutSlot } from "./showcaseLayout";

describe("showcaseCommonScale", () => {
  it.each<[string, number, string, number, number]>([
    ["two tiers shrink most", 0.17, "tiered-rows", 6, 0.17 * 0.84],
    ["other layouts shrink less", 0.17, "hero-steps", 3, 0.17 * 0.92],
    ["one remaining figure is not shrunk", 0.17, "tiered-rows", 1, 0.17],
    ["never below 0.04", 0.03, "hero-steps", 2, 0.04],
  ])("%s", (_case, scale, layout, count, expected) => {
    expect(showcaseCommonScale(scale, layout, count)).toBeCloseTo(expected, 12);
  });
});

describe("displayScaleCompensation", () => {
  it.each<[string, DisplayConfig | null, number]>([
    ["a figure at the showcase's own size", { display_scale: 1.1 }, 1],
    ["a large figure is shrunk back", { display_scale: 2.2 }, 0.5],
    ["the value is not clamped", { display_scale: 9 }, 1.1 / 9],
    ["no record", null, 1],
    ["zero", { display_scale: 0 }, 1],
    ["negative", { display_scale: -2 }, 1],
    ["text", { display_scale: "2" } as unknown as DisplayConfig, 1],
  ])("%s", (_case, config, expected) => {
    expect(displayScaleCompensation(config)).toBeCloseTo(expected, 12);
  });
});

describe("showcaseContainer", () => {
  it.each([
    ["tiered-rows", 1.2, 0.14, 1.2 / 1.1],
    ["hero-steps", 1.1, 0, 1],
  ])("%s at window size %s", (layout, windowSize, y, scale) => {
    expect(showcaseContainer(layout, windowSize)).toEqual({ y, scale: expect.closeTo(scale, 12) });
  });
});

describe("placeShowcaseFigure", () => {
  const slot = layoutSlot("hero-steps", 0, 3);
  const none: ShowcaseFigureAdjustments = { showcaseFigureOffsets: {}, showcaseFigureRotations: {}, showcaseFigureScales: {} };

  it("a figure without adjustments stands in its slot", () => {
    const placement = placeShowcaseFigure(slot, 0.2, { id: "tesso1", displayConfig: { display_scale: 2.2 } }, none);
    expect(placement.position).toEqual([slot.x, slot.y, slot.z]);
    expect(placement.rotation).toEqual([0, slot.rotationY, 0]);
    expect(placement.figureScale).toBeCloseTo(0.2 * 0.96 * 0.5, 12);
  });

  it("the user's offset, turn and scale of this figure are added", () => {
    const adjustments: ShowcaseFigureAdjustments = {
      showcaseFigureOffsets: { tesso1: { x: 0.3, z: -0.2 }, tesso2: { x: 9, z: 9 } },
      showcaseFigureRotations: { tesso1: { x: 0.1, y: 0.5 } },
      showcaseFigureScales: { tesso1: 1.5 },
    };
    const placement = placeShowcaseFigure(slot, 0.2, { id: "tesso1", displayConfig: null }, adjustments);
    expect(placement.position.map((v) => Math.round(v * 1e9) / 1e9)).toEqual([-0.32, 0, -0.21]);
    expect(placement.rotation[0]).toBe(0.1);
    expect(placement.rotation[1]).toBeCloseTo(0.58, 12);
    expect(placement.figureScale).toBeCloseTo(0.2 * 0.96 * 1.5, 12);
  });
});
