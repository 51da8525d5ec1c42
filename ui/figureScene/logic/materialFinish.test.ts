import { Color, MeshBasicMaterial, MeshPhysicalMaterial, MeshStandardMaterial } from "three";
import { describe, expect, it } from "vitest";
import type { DisplayConfig } from "../../catalogue";
import { gradeColor } from "./colorGrade";
import { materialFinishParameters, readFinishNumbers, softMatteColor, type FinishNumbers } from "./materialFinish";

type Rgb = [number, number, number];

function rgbOf(color: Color): Rgb {
  return [color.r, color.g, color.b];
}

function towards(from: Rgb, hex: string, amount: number): Rgb {
  const target = rgbOf(new Color(hex));
  return from.map((value, i) => value + (target[i]! - value) * amount) as Rgb;
}

describe("softMatteColor", () => {
  const fallback = rgbOf(new Color("#f2eee8"));
  it.each<[string, Rgb | null, Rgb]>([
    ["light colours toward white", [0.8, 0.8, 0.8], towards([0.8, 0.8, 0.8], "#ffffff", 0.34)],
    ["upper mid tones toward the warm off-white", [0.5, 0.5, 0.5], towards([0.5, 0.5, 0.5], "#fbf8f1", 0.12)],
    ["greens toward sage", [0.2, 0.3, 0.2], towards([0.2, 0.3, 0.2], "#d8e0cf", 0.06)],
    ["green not 4 % above red counts as neutral", [0.3, 0.31, 0.2], towards([0.3, 0.31, 0.2], "#f0eadf", 0.06)],
    ["reds toward the neutral cream", [0.4, 0.2, 0.2], towards([0.4, 0.2, 0.2], "#f0eadf", 0.06)],
    ["dark colours toward soft black", [0.05, 0.05, 0.05], towards([0.05, 0.05, 0.05], "#181818", 0.1)],
    ["no colour starts from the pale default, a light colour", null, towards(fallback, "#ffffff", 0.34)],
  ])("%s", (_case, input, expected) => {
    const source = input === null ? null : new Color().setRGB(...input);
    rgbOf(softMatteColor(source)).forEach((value, i) => expect(value).toBeCloseTo(expected[i]!, 6));
  });
});

describe("readFinishNumbers", () => {
  it("reads only the values the material has", () => {
    expect(readFinishNumbers(new MeshStandardMaterial({ roughness: 0.4 }))).toEqual({ roughness: 0.4, metalness: 0, envMapIntensity: 1 });
    expect(readFinishNumbers(new MeshBasicMaterial())).toEqual({});
    expect(Object.keys(readFinishNumbers(new MeshPhysicalMaterial())).sort()).toEqual(
      ["clearcoat", "clearcoatRoughness", "envMapIntensity", "metalness", "roughness", "sheen", "specularIntensity"],
    );
  });
});

describe("materialFinishParameters", () => {
  const glossy: FinishNumbers = {
    roughness: 0.4,
    metalness: 0.3,
    envMapIntensity: 1,
    specularIntensity: 1,
    clearcoat: 0.5,
    clearcoatRoughness: 0.1,
    sheen: 0.4,
  };
  const tuned: DisplayConfig = { material_roughness: 0.5, material_metalness: 0.2, material_env_intensity: 0.6 };

  it.each<[string, DisplayConfig, FinishNumbers]>([
    [
      "original: limited by the configuration, then forced matte",
      { material_finish: "original", material_highlight_softness: 0 },
      { roughness: 0.96, metalness: 0, envMapIntensity: 0.1, specularIntensity: 0.08, clearcoat: 0, clearcoatRoughness: 1, sheen: 0 },
    ],
    [
      "original with highlight softness: softened reflections stay below the matte limit",
      { material_finish: "original", material_highlight_softness: 0.76 },
      { roughness: 0.96, metalness: 0, envMapIntensity: 0.28 * (1 - 0.86 * 0.76), specularIntensity: 0.08, clearcoat: 0, clearcoatRoughness: 1, sheen: 0 },
    ],
    [
      "another finish replaces roughness, metalness and reflections",
      { ...tuned, material_finish: "glossy" },
      { roughness: 0.5, metalness: 0.2, envMapIntensity: 0.6, specularIntensity: 1, clearcoat: 0.5, clearcoatRoughness: 0.1, sheen: 0.4 },
    ],
    [
      "another finish with highlight softness 0.5",
      { ...tuned, material_highlight_softness: 0.5 },
      { roughness: 0.72, metalness: 0.11, envMapIntensity: 0.342, specularIntensity: 0.625, clearcoat: 0.275, clearcoatRoughness: 0.325, sheen: 0.25 },
    ],
    [
      "the configuration's values are clamped first",
      { material_roughness: 0, material_metalness: 1, material_env_intensity: 9 },
      { roughness: 0.18, metalness: 0.35, envMapIntensity: 2.5, specularIntensity: 1, clearcoat: 0.5, clearcoatRoughness: 0.1, sheen: 0.4 },
    ],
  ])("%s", (_case, config, expected) => {
    const result = materialFinishParameters({ color: null, numbers: glossy }, config);
    expect(result.material).toBe("copy");
    expect(result.color).toBeNull();
    for (const [key, value] of Object.entries(expected)) expect(result.numbers[key as keyof FinishNumbers]).toBeCloseTo(value, 10);
  });

  it("never gives a material a value it does not have", () => {
    expect(materialFinishParameters({ color: null, numbers: {} }, { material_finish: "original", material_highlight_softness: 1 }).numbers).toEqual({});
  });

  it("soft matte makes a diffuse material with the lifted, graded colour", () => {
    const source = new Color().setRGB(0.5, 0.5, 0.5);
    const result = materialFinishParameters({ color: source, numbers: glossy }, { material_finish: "soft_matte" });
    expect(result.material).toBe("lambert");
    expect(result.numbers).toEqual({});
    expect(result.color?.equals(gradeColor(softMatteColor(source), {}))).toBe(true);
    expect(rgbOf(source)).toEqual([0.5, 0.5, 0.5]);
  });

  it("soft matte gives a colourless material the pale default", () => {
    const result = materialFinishParameters({ color: null, numbers: {} }, { material_finish: "soft_matte" });
    expect(result.color?.equals(gradeColor(softMatteColor(null), {}))).toBe(true);
  });

  it("the copy finishes grade the source colour", () => {
    const source = new Color().setRGB(0.3, 0.3, 0.3);
    const result = materialFinishParameters({ color: source, numbers: {} }, { material_finish: "original" });
    expect(result.color?.equals(gradeColor(source, {}))).toBe(true);
  });
});
