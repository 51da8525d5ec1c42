import { describe, expect, it } from "vitest";
import { activeSeriesAt, anchorLine } from "./seriesTracking";

describe("anchorLine", () => {
  it.each([
    { top: 100, height: 200, anchor: 180 }, // 24 % is 48, raised to 80
    { top: 100, height: 500, anchor: 220 }, // 24 % is 120
    { top: 100, height: 1000, anchor: 260 }, // 24 % is 240, lowered to 160
    { top: 0, height: 0, anchor: 80 },
  ])("area top $top, height $height -> $anchor", ({ top, height, anchor }) => {
    expect(anchorLine(top, height)).toBeCloseTo(anchor);
  });
});

describe("activeSeriesAt", () => {
  const sections = (...tops: number[]) =>
    (["custom", "tesso", "tinyOrbit", "abyssalReverie"] as const).slice(0, tops.length).map((series, i) => ({ series, top: tops[i]! }));

  it.each([
    { name: "no section has reached the anchor: the first", tops: [300, 900, 1500], expected: "custom" },
    { name: "the last section at or above the anchor", tops: [-700, -100, 150, 800], expected: "tinyOrbit" },
    { name: "a top exactly on the anchor counts", tops: [-400, 200, 700], expected: "tesso" },
    { name: "all sections passed: the last", tops: [-900, -600, -300, -10], expected: "abyssalReverie" },
  ])("$name", ({ tops, expected }) => {
    expect(activeSeriesAt(sections(...tops), 200)).toBe(expected);
  });

  it("knows no series without sections", () => {
    expect(activeSeriesAt([], 200)).toBeUndefined();
  });
});
