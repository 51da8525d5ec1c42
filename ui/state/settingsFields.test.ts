import { describe, expect, it } from "vitest";
import manifest from "../../assets/models/manifest.json";
import { normalizeStoredSettings } from "./settingsFields";
import { createCatalogue, type CustomFigureRecord } from "../catalogue";

const catalogue = createCatalogue(manifest);
const CUSTOM_ID = "user-5f0c5a4e-0d9b-4a34-9c7e-1b2f3c4d5e6f";
const custom: CustomFigureRecord = {
  schemaVersion: 1,
  id: CUSTOM_ID,
  name: "Pebble",
  description: "",
  sourceFileName: "pebble.glb",
  bytes: 2048,
  sha256: "a".repeat(64),
  importedAt: "2026-05-01T08:30:00.250Z",
  updatedAt: "2026-05-01T08:30:00.250Z",
  displayConfig: {},
  thumbnailFile: null,
};
catalogue.setCustomFigures([custom]);

const TINY_ORBIT = [
  "tiny-orbit-orbit-scout",
  "tiny-orbit-moon-napper",
  "tiny-orbit-rover-buddy",
  "tiny-orbit-star-signal",
  "tiny-orbit-comet-courier",
  "tiny-orbit-solar-gardener",
];
const TESSO = ["tesso1", "tesso2", "tesso4", "tesso5", "tesso6", "tesso7"];

function read(stored: Record<string, unknown>) {
  return normalizeStoredSettings(stored, catalogue);
}

describe("reading a stored settings record", () => {
  it.each([null, "text", 3, []])("adopts nothing from %j", (stored) => {
    expect(normalizeStoredSettings(stored, catalogue)).toEqual({});
  });

  it("always resets the figure scale and vertical offset and counts a missing migration version as 0", () => {
    expect(read({ scale: 0.3, modelOffsetY: 0.5 })).toMatchObject({ scale: 0.17, modelOffsetY: 0, stageOffsetMigrationVersion: 0 });
  });

  it.each([
    ["only the older windowSize", { windowSize: 0.8 }, { singleWindowSize: 0.8, showcaseWindowSize: 0.8, windowSize: 0.8 }],
    ["an older windowSize above the range", { windowSize: 3 }, { singleWindowSize: 2, showcaseWindowSize: 2 }],
    ["own sizes before the older one", { windowSize: 0.8, singleWindowSize: 1.234, showcaseWindowSize: 0.1 }, { singleWindowSize: 1.23, showcaseWindowSize: 0.5 }],
    ["a half rounded up", { singleWindowSize: 1.125 }, { singleWindowSize: 1.13 }],
  ])("window sizes: %s", (_case, stored, expected) => {
    expect(read(stored)).toMatchObject(expected);
  });

  it.each([
    [0.28, 0.12],
    [0.2, 0.12],
    [0.17, 0.12],
    [0.14, 0.12],
    [0.141, 0.12],
    [0.29, 0.29],
    [0.12, 0.12],
    [-5, -1.2],
  ])("reads stageOffsetY %d as %d", (stored, expected) => {
    expect(read({ stageOffsetY: stored }).stageOffsetY).toBe(expected);
  });

  it.each([
    ["the older quiet sequential default", { backgroundMusicVolume: 0.18, backgroundMusicPlayMode: "sequential" }, { backgroundMusicVolume: 1, backgroundMusicPlayMode: "repeat-one" }],
    ["a quiet shuffle", { backgroundMusicVolume: 0.18, backgroundMusicPlayMode: "shuffle" }, { backgroundMusicVolume: 0.18, backgroundMusicPlayMode: "shuffle" }],
    ["a louder sequence", { backgroundMusicVolume: 0.5, backgroundMusicPlayMode: "sequential" }, { backgroundMusicVolume: 0.5, backgroundMusicPlayMode: "sequential" }],
    ["a volume above the range", { backgroundMusicVolume: 1.5 }, { backgroundMusicVolume: 1 }],
  ])("music: %s", (_case, stored, expected) => {
    expect(read(stored)).toMatchObject(expected);
  });

  it.each([
    ["saver", "saver"],
    ["smooth", "smooth"],
    ["turbo", undefined],
    [30, undefined],
  ])("reads displayFrameBudget %j as %j", (stored, expected) => {
    expect(read({ displayFrameBudget: stored }).displayFrameBudget).toBe(expected);
  });

  it.each(
    (["displayClickThrough", "eyesFollowPointer"] as const).flatMap((key) =>
      [
        [true, true],
        [false, false],
        ["yes", undefined],
        [1, undefined],
      ].map(([stored, expected]) => [key, stored, expected] as const),
    ),
  )("reads %s %j as %j", (key, stored, expected) => {
    expect(read({ [key]: stored })[key]).toBe(expected);
  });

  it.each([
    ["a negative track index", -1],
    ["a fractional track index", 1.5],
  ])("ignores %s", (_case, index) => {
    expect(read({ backgroundMusicTrackIndex: index })).not.toHaveProperty("backgroundMusicTrackIndex");
  });

  it.each([
    ["the older three-tesso default", ["tesso1", "tesso2", "tesso4"], TINY_ORBIT],
    ["the older six-tesso default", TESSO, TINY_ORBIT],
    ["a chosen pair of tesso figures", ["tesso1", "tesso2"], ["tesso1", "tesso2"]],
    [
      "eight ids of which seven are known",
      ["tesso7", "glowdrift-moonbell", "gone", "city-muse-career-day", 5, "tesso2", CUSTOM_ID, "tiny-orbit-moon-napper", "tesso4"],
      ["tesso7", "glowdrift-moonbell", "city-muse-career-day", "tesso2", CUSTOM_ID, "tiny-orbit-moon-napper"],
    ],
    ["nothing known", ["gone"], []],
  ])("showcase list: %s", (_case, stored, expected) => {
    expect(read({ showcasePetIds: stored }).showcasePetIds).toEqual(expected);
  });

  it.each([
    ["single-row with six figures", "single-row", TINY_ORBIT, "tiered-rows"],
    ["single-row with four figures", "single-row", TINY_ORBIT.slice(0, 4), "single-row"],
    ["single-row with no stored list", "single-row", undefined, "tiered-rows"],
    ["the older series-wall", "series-wall", TINY_ORBIT.slice(0, 2), "tiered-rows"],
    ["an unknown layout", "grid", TINY_ORBIT, "hero-steps"],
  ])("layout: %s", (_case, layout, ids, expected) => {
    expect(read({ showcaseLayoutId: layout, showcasePetIds: ids }).showcaseLayoutId).toBe(expected);
  });

  it.each([
    ["a stored per-layout scale", { showcaseLayoutId: "tiered-rows", showcaseStageScalesByLayout: { "tiered-rows": 1.333 } }, 1.33, 1.33],
    ["a per-layout scale above the range", { showcaseLayoutId: "hero-steps", showcaseStageScalesByLayout: { "hero-steps": 5 } }, 1.8, 1.8],
    ["the stage scale of a version-7 record", { showcaseLayoutId: "tiered-rows", showcaseStageScale: 1.5, showcaseScaleSettingsVersion: 7 }, 1.5, 1.5],
    ["the stage scale of an older record", { showcaseLayoutId: "tiered-rows", showcaseStageScale: 1.5, showcaseScaleSettingsVersion: 6 }, 1.04, 1.04],
  ])("stage scale: %s", (_case, stored, stageScale, layoutEntry) => {
    const patch = read(stored);
    expect(patch.showcaseStageScale).toBe(stageScale);
    expect(patch.showcaseStageScalesByLayout?.[patch.showcaseLayoutId!]).toBe(layoutEntry);
    expect(patch.showcaseScaleSettingsVersion).toBe(7);
  });

  it.each([
    ["wooden-stage, a single-figure stand", { showcaseBaseId: "wooden-stage" }, "mixed-rounds"],
    ["museum-plinth", { showcaseBaseId: "museum-plinth" }, "museum-plinth"],
    ["a model base", { showcaseBaseId: "tiny-orbit-base-teal" }, "tiny-orbit-base-teal"],
    ["nothing, with the older baseId museum-plinth", { baseId: "museum-plinth" }, "museum-plinth"],
    ["nothing, with the older baseId classic-round", { baseId: "classic-round" }, "mixed-rounds"],
    ["an unknown base, with the older baseId none", { showcaseBaseId: "gone", baseId: "none" }, "none"],
  ])("showcase base: %s", (_case, stored, expected) => {
    expect(read(stored).showcaseBaseId).toBe(expected);
  });

  it.each([
    ["its own value", { singleBaseId: "acrylic-disk", baseId: "wooden-stage" }, "acrylic-disk"],
    ["the older baseId", { singleBaseId: "gone", baseId: "wooden-stage" }, "wooden-stage"],
    ["the default", { singleBaseId: "gone" }, "classic-round"],
  ])("single base from %s", (_case, stored, expected) => {
    expect(read(stored).singleBaseId).toBe(expected);
  });

  it.each([
    ["switched off without a recorded choice", { autoRotate: false }, { autoRotate: true, autoRotatePreferenceSet: false }],
    ["switched off by choice", { autoRotate: false, autoRotatePreferenceSet: true }, { autoRotate: false, autoRotatePreferenceSet: true }],
    ["a choice without a value", { autoRotatePreferenceSet: true }, { autoRotate: true, autoRotatePreferenceSet: false }],
  ])("rotation %s", (_case, stored, expected) => {
    expect(read(stored)).toMatchObject(expected);
  });

  it.each([
    ["a version-7 tone is discarded", 7, { brightness: 1.0, saturation: 1.0, contrast: 1.0, highlightSoftness: 0.2 }, { brightness: 1.21, saturation: 1.32, contrast: 1.17, highlightSoftness: 0.76 }],
    ["a version-8 tone is kept", 8, { brightness: 1.0, saturation: 1.0, contrast: 1.0, highlightSoftness: 0.2 }, { brightness: 1.0, saturation: 1.0, contrast: 1.0, highlightSoftness: 0.2 }],
    ["a version-8 tone is clamped member by member", 8, { brightness: 9, saturation: "x", contrast: 0 }, { brightness: 1.35, saturation: 1.32, contrast: 0.8, highlightSoftness: 0.76 }],
  ])("tone: %s", (_case, version, tone, expected) => {
    const patch = read({ materialStyle: "original", displayToneSettingsVersion: version, displayToneByMaterial: { original: tone } });
    expect(patch.displayToneByMaterial?.original).toEqual(expected);
    expect(patch.displayToneByMaterial?.soft_matte).toEqual({ brightness: 1.21, saturation: 1.32, contrast: 1.17, highlightSoftness: 0.76 });
    expect(patch).toMatchObject({
      displayBrightness: expected.brightness,
      displaySaturation: expected.saturation,
      displayContrast: expected.contrast,
      displayHighlightSoftness: expected.highlightSoftness,
      displayToneSettingsVersion: 8,
    });
  });

  it.each([
    ["version 1, clamped", { originalMaterialSettingsVersion: 1, originalMaterialSettings: { envIntensity: 3, ior: "x" } }, { envIntensity: 2.5, ior: 1.3 }],
    ["version 1, rounded", { originalMaterialSettingsVersion: 1, originalMaterialSettings: { envIntensity: 1.234, ior: 1.5 } }, { envIntensity: 1.23, ior: 1.5 }],
    ["an older version", { originalMaterialSettings: { envIntensity: 0.5, ior: 1.5 } }, { envIntensity: 1.6, ior: 1.3 }],
  ])("original material settings: %s", (_case, stored, expected) => {
    expect(read(stored)).toMatchObject({ originalMaterialSettings: expected, originalMaterialSettingsVersion: 1 });
  });

  it("keeps per-figure entries of known figures, clamped and rounded, and reads the older numeric turn", () => {
    const patch = read({
      showcaseFigureOffsets: { tesso1: { x: 2, z: -0.123 }, gone: { x: 0, z: 0 }, tesso2: { x: 1 } },
      showcaseFigureRotations: { tesso1: 4.12345, tesso2: { x: 2, y: -1.23456 }, tesso4: { x: 0.1 }, gone: 1 },
      showcaseFigureScales: { tesso1: 0.1, tesso2: 1.234, tesso4: "big", gone: 1 },
    });
    expect(patch.showcaseFigureOffsets).toEqual({ tesso1: { x: 1.35, z: -0.12 } });
    expect(patch.showcaseFigureRotations).toEqual({ tesso1: { x: 0, y: 4.123 }, tesso2: { x: 0.85, y: -1.235 } });
    expect(patch.showcaseFigureScales).toEqual({ tesso1: 0.55, tesso2: 1.23 });
  });

  it("keeps the first 20 well-formed presets", () => {
    const preset = (n: number) => ({ id: `preset-${n}`, name: `P${n}`, showcasePetIds: ["tesso1"], showcaseLayoutId: "hero-steps" });
    const stored = [{ id: "bad", name: "no list" }, ...Array.from({ length: 25 }, (_, n) => preset(n))];
    const presets = read({ savedPresets: stored }).savedPresets!;
    expect(presets).toHaveLength(20);
    expect(presets[0]).toEqual({ ...preset(0), showcaseBaseId: "", showcaseBackdropId: "" });
    expect(presets[19]?.id).toBe("preset-19");
  });

  it.each([
    ["the older default figure", { id: "tesso1", modelPath: "/models/tesso1/model.glb" }, "tiny-orbit-moon-napper", undefined],
    ["tesso1 with a downloaded path", { id: "tesso1", modelPath: "C:/cache/tesso1/model.glb" }, "tesso1", "downloadable"],
    ["a catalogue figure", { id: "glowdrift-mintstar", name: "renamed" }, "glowdrift-mintstar", "downloadable"],
    ["a custom figure that exists", { id: CUSTOM_ID, sourceKind: "custom" }, CUSTOM_ID, "custom"],
    ["a custom figure that is gone", { id: "user-00000000-0000-4000-8000-000000000000" }, "tiny-orbit-moon-napper", undefined],
    ["something without an id", "tesso2", "tiny-orbit-moon-napper", undefined],
  ])("current figure: %s", (_case, stored, id, sourceKind) => {
    const patch = read({ currentPet: stored });
    expect(patch.currentPet?.id).toBe(id);
    expect(patch.currentPet?.sourceKind).toBe(sourceKind);
    expect(patch.currentPetId).toBe(id);
  });

  it("rebuilds a stored catalogue figure from the catalogue rather than trusting the stored copy", () => {
    expect(read({ currentPet: { id: "glowdrift-mintstar", name: "renamed" } }).currentPet?.name).toBe(catalogue.figureById("glowdrift-mintstar")?.name);
  });

  it.each([
    ["the showcase backdrop in showcase mode", { displayMode: "showcase", showcaseBackdropId: "warm-solid", singleBackdropId: "soft-gradient" }, { backdropId: "warm-solid", backgroundMode: "solid", backgroundColor: "#D8D3C8", backgroundGradientFrom: "#0a0a1a" }],
    ["the single backdrop in single mode", { displayMode: "single", showcaseBackdropId: "warm-solid", singleBackdropId: "soft-gradient" }, { backdropId: "soft-gradient", backgroundMode: "gradient", backgroundColor: "#1a1a2e", backgroundGradientFrom: "#F8F3EA", backgroundGradientTo: "#DDEBE4" }],
    ["the older backdropId when the mode's own is unknown", { singleBackdropId: "gone", backdropId: "gallery-gradient", backgroundMode: "solid" }, { singleBackdropId: "gallery-gradient", backdropId: "gallery-gradient", backgroundMode: "gradient" }],
    ["transparent when nothing is known", { backdropId: "gone", backgroundColor: "#000000" }, { backdropId: "transparent", backgroundMode: "transparent", backgroundColor: "#1a1a2e", showcaseBackdropId: "transparent" }],
  ])("background follows %s", (_case, stored, expected) => {
    expect(read(stored)).toMatchObject(expected);
  });
});
