import { Color } from "three";
import { describe, expect, it } from "vitest";
import {
  baseKindOf,
  baseRadiusMultiplier,
  baseUnit,
  classicRoundBaseSize,
  modelBaseFootprint,
  proceduralBaseSize,
  rarityBaseStyle,
  showcaseBaseScale,
  SINGLE_VIEW_BASE_SCALE,
  singleViewBaseId,
  ultraRareRingHue,
} from "./baseRules";
import { catalogue } from "../../catalogue";

const SINGLE_U = baseUnit(SINGLE_VIEW_BASE_SCALE);

describe("base of the single view", () => {
  it.each<[boolean, string, string, string]>([
    [true, "wooden-stage", "tesso1", "wooden-stage"],
    [false, "wooden-stage", "tesso1", "none"],
    [true, "wooden-stage", "glowdrift-mintstar", "none"],
    [true, "mixed-rounds", "tesso1", "mixed-rounds"],
  ])("enabled %s, chosen %s, figure %s → %s", (enabled, chosen, figureId, expected) => {
    expect(singleViewBaseId(enabled, chosen, figureId)).toBe(expected);
  });
});

describe("baseKindOf", () => {
  it.each([
    ["none", "none"],
    ["classic-round", "classic-round"],
    ["museum-plinth", "museum-plinth"],
    ["tesso3-base", "model"],
    ["tiny-orbit-base-galaxy", "model"],
    ["mixed-rounds", "unknown"],
    ["toString", "unknown"],
  ])("%s → %s", (id, kind) => {
    expect(baseKindOf(id)).toBe(kind);
  });

  it("knows every base of the catalogue", () => {
    const unknown = catalogue.bases.map((base) => base.id).filter((id) => baseKindOf(id) === "unknown");
    expect(unknown).toEqual(["mixed-rounds"]);
  });
});

describe("base sizes", () => {
  it("single view: u = 0.65", () => {
    expect(SINGLE_U).toBeCloseTo(0.65, 12);
  });

  it.each([0.55, 1, 2.4])("single view with radius multiplier %s", (m) => {
    const classic = classicRoundBaseSize(SINGLE_U, m);
    expect(classic.height).toBeCloseTo(0.06, 12);
    expect(classic.topRadius).toBeCloseTo(0.299 * m, 12);
    expect(classic.bottomRadius).toBeCloseTo(0.325 * m, 12);
    expect(classic.bodyY + classic.height / 2).toBeCloseTo(-0.42, 12);
    const procedural = proceduralBaseSize(SINGLE_U, m);
    expect([procedural.width, procedural.depth, procedural.height]).toEqual(
      [0.6175 * m, 0.5525 * m, 0.06].map((value) => expect.closeTo(value, 12)),
    );
    expect(modelBaseFootprint("tesso3-base", SINGLE_U, m)).toBeCloseTo(0.663 * m, 12);
    expect(modelBaseFootprint("tesso-base-tea-moon", SINGLE_U, m)).toBeCloseTo(0.78234 * m, 12);
  });

  it("a small unit keeps the minimum heights and tubes", () => {
    const u = baseUnit(0.02);
    expect(u).toBe(0.35);
    const classic = classicRoundBaseSize(u, 1);
    expect([classic.height, classic.ringTube, classic.haloTube]).toEqual([0.06, 0.006, 0.008]);
    expect(proceduralBaseSize(u, 1).height).toBe(0.06);
  });

  it("a larger unit grows every part", () => {
    const classic = classicRoundBaseSize(2, 1);
    expect(classic.height).toBeCloseTo(0.16, 12);
    expect(classic.ringTube).toBeCloseTo(0.024, 12);
    expect(proceduralBaseSize(2, 1).height).toBeCloseTo(0.18, 12);
  });

  it.each<[unknown, number]>([
    [undefined, 1],
    ["1.5", 1],
    [0.2, 0.55],
    [3, 2.4],
    [1.3, 1.3],
  ])("radius multiplier %j → %s", (value, expected) => {
    expect(baseRadiusMultiplier(value)).toBe(expected);
  });

  it("an id that is not a model base has no footprint", () => {
    expect(modelBaseFootprint("classic-round", 1, 1)).toBe(0);
  });
});

describe("rarity styles", () => {
  it.each([
    ["UR", 8, "#cc66ff", true, true],
    ["SR", 6, "#66aaff", true, false],
    ["LOCAL", 32, null, false, false],
    [undefined, 32, null, false, false],
    ["constructor", 32, null, false, false],
  ])("%s", (rarity, segments, glowColor, showParticles, showHalo) => {
    expect(rarityBaseStyle(rarity)).toMatchObject({ segments, glowColor, showParticles, showHalo });
  });

  it("a custom figure's base has the colour of N", () => {
    expect(new Color(rarityBaseStyle("LOCAL").color).equals(new Color("#d8d3c8"))).toBe(true);
  });
});

describe("showcase base scale", () => {
  it.each([
    ["tiny-orbit-base-teal", 0.68],
    ["classic-round", 0.8],
    ["tesso3-base", 0.8],
  ])("%s → figure scale × %s", (baseId, factor) => {
    expect(showcaseBaseScale(0.5, baseId)).toBeCloseTo(0.5 * factor, 12);
  });
});

describe("ultraRareRingHue", () => {
  it.each([
    [0, 0],
    [2.5, 0.25],
    [10, 0],
    [13, 0.3],
  ])("at %s s → %s", (seconds, hue) => {
    expect(ultraRareRingHue(seconds)).toBeCloseTo(hue, 10);
  });
});
