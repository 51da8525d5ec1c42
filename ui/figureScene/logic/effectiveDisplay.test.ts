import { describe, expect, it } from "vitest";
import { effectiveDisplayConfig, effectiveDisplayMode, type MaterialSettings } from "./effectiveDisplay";

describe("effectiveDisplayMode", () => {
  it.each([
    ["showcase", ["a", "b"], "showcase"],
    ["showcase", ["a"], "single"],
    ["showcase", [], "single"],
    ["single", ["a", "b", "c"], "single"],
  ])("%s with %j → %s", (mode, ids, expected) => {
    expect(effectiveDisplayMode(mode, ids)).toBe(expected);
  });
});

describe("effectiveDisplayConfig", () => {
  const softMatte: MaterialSettings = {
    materialStyle: "soft_matte",
    originalMaterialSettings: { envIntensity: 2, ior: 1.5 },
    displayHighlightSoftness: 0.76,
  };
  const original: MaterialSettings = { ...softMatte, materialStyle: "original" };

  it("takes finish and highlight softness from the settings and keeps the figure's other fields", () => {
    const figureConfig = { material_finish: "original", material_highlight_softness: 0, display_scale: 1.1, extra: "kept" };
    expect(effectiveDisplayConfig(figureConfig, softMatte)).toEqual({
      material_finish: "soft_matte",
      material_highlight_softness: 0.76,
      display_scale: 1.1,
      extra: "kept",
    });
    expect(figureConfig.material_finish).toBe("original");
  });

  it("a figure without a record gets the settings' fields only", () => {
    expect(effectiveDisplayConfig(null, softMatte)).toEqual({ material_finish: "soft_matte", material_highlight_softness: 0.76 });
  });

  it.each<[string, unknown, number]>([
    ["multiplied by the figure's multiplier", 0.58, 1.16],
    ["a multiplier that is not a number counts as 1", "0.58", 2],
    ["no multiplier counts as 1", undefined, 2],
  ])("original style: environment intensity %s", (_case, multiplier, expected) => {
    const config = effectiveDisplayConfig({ material_env_intensity: 0.28, material_original_env_multiplier: multiplier as number }, original);
    expect(config.material_env_intensity).toBeCloseTo(expected, 10);
    expect(config.material_ior).toBe(1.5);
  });
});
