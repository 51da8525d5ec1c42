import { describe, expect, it } from "vitest";
import { presetSummary } from "./presetSummary";
import type { SavedPreset } from "../../state";
import { texts, type Language } from "../../text";

function preset(figureCount: number, layout: string): SavedPreset {
  return {
    id: "preset-1",
    name: "Desk",
    showcasePetIds: Array.from({ length: figureCount }, (_unused, index) => `figure-${index}`),
    showcaseLayoutId: layout,
    showcaseBaseId: "mixed-rounds",
    showcaseBackdropId: "transparent",
  };
}

describe("presetSummary", () => {
  it.each<[string, Language, number, string, string]>([
    ["a known layout in Chinese", "zh", 3, "single-row", "3 个手办 · 横排圆台"],
    ["a known layout in English", "en", 2, "tiered-rows", "2 figures · Compact Rows"],
    // The layout as applying the preset reads it, not as stored.
    ["the older name of the compact rows", "en", 4, "series-wall", "4 figures · Compact Rows"],
    ["an unknown layout", "en", 6, "spiral", "6 figures · Six Stands"],
    ["a single row holding too many figures", "en", 5, "single-row", "5 figures · Compact Rows"],
  ])("%s", (_case, language, count, layout, summary) => {
    expect(presetSummary(preset(count, layout), texts(language).composer)).toBe(summary);
  });
});
