import { describe, expect, it } from "vitest";
import manifest from "../../assets/models/manifest.json";
import { defaultSettings } from "./settingsFields";
import {
  applyPresetEdit,
  applyThemeEdit,
  changeShowcaseLayout,
  presetName,
  randomArrangementEdit,
  replaceShowcaseFigures,
  savePresetEdit,
  toggleShowcaseFigure,
  viewResetEdit,
} from "./showcaseEdits";
import type { SavedPreset, SettingsFields } from "./settingsTypes";
import { createCatalogue } from "../catalogue";
import { seededRandom } from "../shared/seededRandom";

const catalogue = createCatalogue(manifest);
const TINY_ORBIT = [...catalogue.defaultShowcaseFigureIds];
const ARRANGED = {
  showcaseFigureOffsets: { tesso1: { x: 0.5, z: 0 } },
  showcaseFigureRotations: { tesso1: { x: 0, y: 1 } },
  showcaseFigureScales: { tesso1: 1.2 },
};

function state(overrides: Partial<SettingsFields> = {}): SettingsFields {
  return { ...defaultSettings(catalogue), ...overrides };
}

/** A random source that returns the given values in turn, then `rest` for ever. */
function sequence(values: number[], rest: number): () => number {
  return () => values.shift() ?? rest;
}

describe("showcase membership", () => {
  it.each([
    ["unknown ids are dropped and six kept", ["gone", ...TINY_ORBIT, "tesso1"], TINY_ORBIT],
    ["an empty list becomes the default", [], TINY_ORBIT],
    ["a list of only unknown ids becomes the default", ["gone"], TINY_ORBIT],
    ["a short list stays", ["tesso2", "tesso1"], ["tesso2", "tesso1"]],
  ])("replacing: %s", (_case, ids, expected) => {
    expect(replaceShowcaseFigures(state(), ids, catalogue).showcasePetIds).toEqual(expected);
  });

  it("re-checks the layout on replacing: too many figures for one row start a new arrangement", () => {
    const before = state({ showcaseLayoutId: "single-row", showcasePetIds: ["tesso1", "tesso2"], ...ARRANGED });
    expect(replaceShowcaseFigures(before, TINY_ORBIT, catalogue)).toEqual({
      showcasePetIds: TINY_ORBIT,
      showcaseLayoutId: "tiered-rows",
      showcaseStageScale: 1.04,
      showcaseFigureOffsets: {},
      showcaseFigureRotations: {},
      showcaseFigureScales: {},
    });
    const kept = replaceShowcaseFigures(state({ showcaseLayoutId: "single-row", ...ARRANGED }), ["tesso1", "tesso4"], catalogue);
    expect(kept).toEqual({ showcasePetIds: ["tesso1", "tesso4"] });
  });

  it.each([
    ["an unknown id is ignored", ["tesso1", "tesso2"], "gone", undefined],
    ["the only member stays", ["tesso1"], "tesso1", undefined],
    ["a member is removed", ["tesso1", "tesso2", "tesso4"], "tesso2", ["tesso1", "tesso4"]],
    ["a new figure is appended", ["tesso1"], "tesso2", ["tesso1", "tesso2"]],
    ["a seventh figure is not added", TINY_ORBIT, "tesso1", TINY_ORBIT],
  ])("toggling: %s", (_case, members, id, expected) => {
    const patch = toggleShowcaseFigure(state({ showcasePetIds: members }), id, catalogue);
    expect(patch?.showcasePetIds).toEqual(expected);
  });

  it("switches to the showcase when a toggle leaves more than one figure", () => {
    const single = state({ displayMode: "single", showcasePetIds: ["tesso1", "tesso2"] });
    expect(toggleShowcaseFigure(single, "tesso4", catalogue)?.displayMode).toBe("showcase");
    expect(toggleShowcaseFigure(single, "tesso2", catalogue)).not.toHaveProperty("displayMode");
  });

  it("switches one row to tiered rows when a fifth figure is toggled on", () => {
    const row = state({ showcaseLayoutId: "single-row", showcasePetIds: TINY_ORBIT.slice(0, 4) });
    expect(toggleShowcaseFigure(row, "tesso1", catalogue)).toMatchObject({ showcaseLayoutId: "tiered-rows", showcaseStageScale: 1.04 });
  });
});

describe("layout change", () => {
  it.each([
    ["single-row", 3, "single-row", 1],
    ["single-row", 6, "tiered-rows", 1.04],
    ["series-wall", 2, "tiered-rows", 1.04],
    ["grid", 2, "hero-steps", 1.04],
  ])("%s with %i figures gives %s", (layout, count, expected, scale) => {
    const patch = changeShowcaseLayout(state({ showcasePetIds: TINY_ORBIT.slice(0, count), ...ARRANGED }), layout);
    expect(patch).toEqual({
      showcaseLayoutId: expected,
      showcaseStageScale: scale,
      showcaseScaleSettingsVersion: 7,
      showcaseFigureOffsets: {},
      showcaseFigureRotations: {},
      showcaseFigureScales: {},
    });
  });

  it("takes the layout's remembered stage scale", () => {
    const remembered = state({ showcaseStageScalesByLayout: { "hero-steps": 1.04, "single-row": 1.37, "tiered-rows": 1.04 }, showcasePetIds: ["tesso1"] });
    expect(changeShowcaseLayout(remembered, "single-row").showcaseStageScale).toBe(1.37);
  });
});

describe("theme application", () => {
  it("puts a multi-figure theme on show on mixed stands with its backdrop", () => {
    const patch = applyThemeEdit(state({ ...ARRANGED, displayMode: "single" }), "mini-gallery", catalogue);
    expect(patch).toMatchObject({
      themeId: "mini-gallery",
      displayMode: "showcase",
      showcasePetIds: ["tesso1", "tesso2", "tesso4", "tesso5", "tesso6", "tesso7"],
      showcaseLayoutId: "hero-steps",
      showcaseStageScale: 1.04,
      baseId: "mixed-rounds",
      showcaseBaseId: "mixed-rounds",
      showcaseBackdropId: "gallery-gradient",
      backdropId: "gallery-gradient",
      backgroundMode: "gradient",
      backgroundGradientFrom: "#F3EEE3",
      backgroundGradientTo: "#CBD9E8",
      showcaseFigureOffsets: {},
    });
    expect(patch.currentPet).toEqual(catalogue.displayFigureForCatalogueId("tesso1"));
    expect(patch.currentPet).not.toHaveProperty("sourceKind");
  });

  it("cuts a theme at six figures and falls back to the first theme for an unknown id", () => {
    expect(applyThemeEdit(state(), "abyssal-reverie", catalogue).showcasePetIds).toHaveLength(6);
    expect(applyThemeEdit(state(), "gone", catalogue).themeId).toBe("mini-gallery");
  });

  it("shows a one-figure theme alone on the theme's own base", () => {
    const solo = createCatalogue({
      ...structuredClone(manifest),
      themes: [{ id: "solo", name: "Solo", description: "", figures: ["tesso6"], base: "wooden-stage", backdrop: "warm-solid" }],
    });
    const patch = applyThemeEdit(defaultSettings(solo), "solo", solo);
    expect(patch).toMatchObject({ displayMode: "single", baseId: "wooden-stage", showcaseBaseId: "wooden-stage", showcasePetIds: ["tesso6"], backgroundMode: "solid" });
    expect(patch.currentPet?.id).toBe("tesso6");
  });
});

describe("presets", () => {
  const preset = (n: number): SavedPreset => ({
    id: `preset-${n}`,
    name: `P${n}`,
    showcasePetIds: ["tesso1"],
    showcaseLayoutId: "hero-steps",
    showcaseBaseId: "mixed-rounds",
    showcaseBackdropId: "transparent",
  });

  it.each([
    ["  Evening  ", 0, "Evening"],
    ["   ", 0, "预设 1"],
    ["", 4, "预设 5"],
    ["\u3000", 2, "预设 3"],
  ])("names the preset %j with %i before it %j", (name, before, expected) => {
    expect(presetName(name, before)).toBe(expected);
  });

  it("saves the current arrangement under a time-stamped id", () => {
    const current = state({ showcasePetIds: ["tesso1", "tesso2"], showcaseLayoutId: "single-row", showcaseBaseId: "none", showcaseBackdropId: "warm-solid" });
    expect(savePresetEdit(current, " ", 1_750_000_000_000).savedPresets).toEqual([
      {
        id: "preset-1750000000000",
        name: "预设 1",
        showcasePetIds: ["tesso1", "tesso2"],
        showcaseLayoutId: "single-row",
        showcaseBaseId: "none",
        showcaseBackdropId: "warm-solid",
      },
    ]);
  });

  it("discards a 21st preset and keeps the 20 saved ones", () => {
    const full = Array.from({ length: 20 }, (_, n) => preset(n));
    expect(savePresetEdit(state({ savedPresets: full }), "one more", 1).savedPresets).toEqual(full);
  });

  it("applies a preset through the showcase rules and leaves the current figure and per-figure maps alone", () => {
    const stored: SavedPreset = {
      id: "preset-1",
      name: "Mixed",
      showcasePetIds: ["gone", ...TINY_ORBIT, "tesso1"],
      showcaseLayoutId: "single-row",
      showcaseBaseId: "acrylic-disk",
      showcaseBackdropId: "gone",
    };
    const patch = applyPresetEdit(state({ savedPresets: [stored], displayMode: "single", ...ARRANGED }), 0, catalogue);
    expect(patch).toEqual({
      showcasePetIds: TINY_ORBIT,
      showcaseLayoutId: "tiered-rows",
      showcaseStageScale: 1.04,
      showcaseBaseId: "mixed-rounds",
      showcaseBackdropId: "transparent",
      baseId: "mixed-rounds",
      backdropId: "transparent",
      backgroundMode: "transparent",
      backgroundColor: "#1a1a2e",
      backgroundGradientFrom: "#0a0a1a",
      backgroundGradientTo: "#1a1a3e",
      displayMode: "showcase",
    });
  });

  it("applies nothing for a position without a preset and gives an empty preset the default figures", () => {
    expect(applyPresetEdit(state(), 0, catalogue)).toBeUndefined();
    const empty = { ...preset(0), showcasePetIds: [] };
    expect(applyPresetEdit(state({ savedPresets: [empty] }), 0, catalogue)?.showcasePetIds).toEqual(TINY_ORBIT);
  });
});

describe("random arrangement", () => {
  it("takes three to six figures of one multi-figure theme", () => {
    // 0.99 picks the last theme (city-muse); then 0.5 throughout: the shuffle keeps the order,
    // the count is 3 + floor(0.5 * 4) = 5 and the layout the second of the two wide ones.
    const patch = randomArrangementEdit(state(ARRANGED), catalogue, sequence([0.99], 0.5));
    expect(patch).toMatchObject({
      themeId: "custom-random",
      displayMode: "showcase",
      showcaseLayoutId: "tiered-rows",
      showcaseStageScale: 1.04,
      showcaseScaleSettingsVersion: 7,
      showcaseFigureOffsets: {},
      baseId: "mixed-rounds",
      showcaseBaseId: "mixed-rounds",
      showcaseBackdropId: "transparent",
    });
    expect(patch.showcasePetIds).toEqual([
      "city-muse-blue-note-stroll",
      "city-muse-library-blush",
      "city-muse-quad-sprint",
      "city-muse-vinyl-afterclass",
      "city-muse-career-day",
    ]);
    expect(patch.currentPet?.id).toBe(patch.showcasePetIds?.[0]);
  });

  it.each([
    [0, 3],
    [0.999, 6],
  ])("with count draw %d picks %i figures", (draw, count) => {
    // The first draw picks the first theme (mini-gallery, six figures); every later one is `draw`.
    const patch = randomArrangementEdit(state(), catalogue, sequence([0], draw));
    expect(patch.showcasePetIds).toHaveLength(count);
    const allowed = count >= 5 ? ["hero-steps", "tiered-rows"] : ["hero-steps", "single-row", "tiered-rows"];
    expect(allowed).toContain(patch.showcaseLayoutId);
  });

  it("never offers one row to five or more figures", () => {
    for (let seed = 1; seed <= 50; seed += 1) {
      const patch = randomArrangementEdit(state(), catalogue, seededRandom(seed));
      const count = patch.showcasePetIds?.length ?? 0;
      expect(count).toBeGreaterThanOrEqual(3);
      expect(count).toBeLessThanOrEqual(6);
      if (count >= 5) expect(patch.showcaseLayoutId).not.toBe("single-row");
    }
  });
});

describe("view reset", () => {
  it("restores the single framing", () => {
    const patch = viewResetEdit(state({ displayMode: "single", ...ARRANGED }), 123);
    expect(patch).toEqual({
      scale: 0.17,
      stageOffsetX: 0,
      stageOffsetY: 0.12,
      singleWindowSize: 1.1,
      showcaseFigureOffsets: {},
      showcaseFigureRotations: {},
      showcaseFigureScales: {},
      viewResetNonce: 123,
    });
  });

  it("restores the showcase framing and the hero-steps scale", () => {
    const before = state({
      displayMode: "showcase",
      showcaseLayoutId: "tiered-rows",
      showcaseStageScalesByLayout: { "hero-steps": 1.5, "single-row": 1.2, "tiered-rows": 1.3 },
    });
    expect(viewResetEdit(before, 456)).toMatchObject({
      stageOffsetY: 0.04,
      showcaseWindowSize: 1.2,
      showcaseLayoutId: "hero-steps",
      showcaseStageScale: 1.04,
      showcaseStageScalesByLayout: { "hero-steps": 1.04, "single-row": 1.2, "tiered-rows": 1.3 },
      viewResetNonce: 456,
    });
  });
});
