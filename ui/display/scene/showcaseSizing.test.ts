import { describe, expect, it } from "vitest";
import { arrangementScale, commonFigureScale, displayScaleCompensation, showcaseFigureScale } from "./showcaseSizing";

describe("commonFigureScale", () => {
  it.each([
    { layout: "hero-steps", count: 6, scale: 0.17, expected: 0.17 * 0.92 },
    { layout: "single-row", count: 4, scale: 0.17, expected: 0.17 * 0.92 },
    { layout: "tiered-rows", count: 5, scale: 0.17, expected: 0.17 * 0.84 },
    { layout: "tiered-rows", count: 1, scale: 0.17, expected: 0.17 },
    { layout: "hero-steps", count: 3, scale: 0.01, expected: 0.04 },
  ])("$layout with $count figures at scale $scale", ({ layout, count, scale, expected }) => {
    expect(commonFigureScale(scale, layout, count)).toBeCloseTo(expected, 12);
  });
});

describe("displayScaleCompensation", () => {
  it.each([
    { displayScale: 1.1, expected: 1 },
    { displayScale: 2.2, expected: 0.5 },
    { displayScale: 10, expected: 0.11 },
    { displayScale: 0, expected: 1 },
    { displayScale: -1, expected: 1 },
    { displayScale: "1.5", expected: 1 },
    { displayScale: undefined, expected: 1 },
  ])("display_scale $displayScale → $expected", ({ displayScale, expected }) => {
    expect(displayScaleCompensation(displayScale)).toBeCloseTo(expected, 12);
  });
});

describe("showcase sizes", () => {
  it("figures of different single-view sizes come out the same size", () => {
    const drawnSize = (displayScale: number, ownScale?: number) => {
      const scale = showcaseFigureScale({ commonScale: 0.1564, slotScale: 0.7, ownScale, displayScale });
      // A prepared model's largest side is 5 × display_scale (clamped to 0.35..2.5).
      return 5 * Math.min(2.5, Math.max(0.35, displayScale)) * scale;
    };
    expect(drawnSize(0.8)).toBeCloseTo(drawnSize(1.6), 12);
    expect(drawnSize(1.6, 1.5)).toBeCloseTo(1.5 * drawnSize(1.1), 12);
  });

  it("the arrangement grows with the window size factor", () => {
    expect(arrangementScale(1.1)).toBe(1);
    expect(arrangementScale(2.2)).toBe(2);
  });
});
