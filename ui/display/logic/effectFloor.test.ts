import { describe, expect, it } from "vitest";
import { effectIntensityPresets } from "./ambientEffects";
import { showcaseEffectFloor, singleEffectFloor, type ShowcaseFloorInputs } from "./effectFloor";
import { layoutSlot } from "./showcaseLayout";
import { baseUnit, classicRoundBaseSize, SINGLE_VIEW_BASE_SCALE } from "../../figureScene/logic";

const SHOWCASE: ShowcaseFloorInputs = { layoutId: "hero-steps", figureCount: 6, windowSize: 1.1, scale: 0.17, onBases: false, modelOffsetY: 0 };

describe("singleEffectFloor", () => {
  it("lies on the base's top face, or without a base at the feet the figure offset moved", () => {
    expect(singleEffectFloor(true, 0.2).y).toBeCloseTo(-0.42);
    expect(singleEffectFloor(false, 0.2).y).toBeCloseTo(-0.22);
  });

  it("passes outside the single view's round base at every intensity", () => {
    const base = classicRoundBaseSize(baseUnit(SINGLE_VIEW_BASE_SCALE), 1);
    const floor = singleEffectFloor(true, 0);
    for (const preset of Object.values(effectIntensityPresets)) {
      expect(preset.scale * Math.min(floor.halfWidth, floor.halfDepth)).toBeGreaterThan(base.bottomRadius);
    }
  });
});

describe("showcaseEffectFloor", () => {
  // The lowest row's base tops (y = -0.42 in a slot) inside the container, raised 0.14 for
  // "tiered-rows" and scaled by window size / 1.1.
  it.each<[string, Partial<ShowcaseFloorInputs>, number]>([
    ["hero steps: the front row at -0.32", {}, -0.74],
    ["tiered rows: the front row at -0.38, raised", { layoutId: "tiered-rows" }, 0.14 - 0.8],
    ["one row: the row at 0", { layoutId: "single-row", figureCount: 4 }, -0.42],
    ["a larger window scales the arrangement", { windowSize: 2.2 }, -1.48],
    ["without bases the feet follow the figure offset", { modelOffsetY: 0.1 }, -0.64],
    ["on bases the figure offset leaves the floor", { modelOffsetY: 0.1, onBases: true }, -0.74],
  ])("%s", (_case, inputs, y) => {
    expect(showcaseEffectFloor({ ...SHOWCASE, ...inputs }).y).toBeCloseTo(y);
  });

  it("reaches past the outermost figures, along with the arrangement", () => {
    for (const [layoutId, figureCount] of [["hero-steps", 6], ["hero-steps", 3], ["tiered-rows", 5], ["single-row", 2]] as const) {
      const floor = showcaseEffectFloor({ ...SHOWCASE, layoutId, figureCount });
      const outermost = Math.max(...Array.from({ length: figureCount }, (_, i) => Math.abs(layoutSlot(layoutId, i, figureCount).x)));
      expect(floor.halfWidth, `${layoutId} with ${figureCount}`).toBeGreaterThan(outermost + 0.15);
      expect(floor.halfDepth).toBeGreaterThan(0.3);
      expect(showcaseEffectFloor({ ...SHOWCASE, layoutId, figureCount, windowSize: 2.2 }).halfWidth).toBeCloseTo(2 * floor.halfWidth);
    }
  });

  it("follows the single figure when no showcase figure is found", () => {
    expect(showcaseEffectFloor({ ...SHOWCASE, figureCount: 0, modelOffsetY: 0.1 })).toEqual(singleEffectFloor(false, 0.1));
  });
});
