import { describe, expect, it } from "vitest";
import { assignShowcaseBases, fnv1a32, resolveShowcaseBaseId } from "./showcaseBases";

const TINY_ORBIT = [
  "tiny-orbit-orbit-scout",
  "tiny-orbit-moon-napper",
  "tiny-orbit-rover-buddy",
  "tiny-orbit-star-signal",
  "tiny-orbit-comet-courier",
  "tiny-orbit-solar-gardener",
];

describe("fnv1a32", () => {
  it.each([
    ["", 2166136261],
    ["a", 0xe40c292c],
    ["foobar", 0xbf9cf968],
    // Whole UTF-16 code units are mixed in, not UTF-8 bytes.
    ["é", 0x6c0b6c44],
    ["中", 0x28619638],
    ["😀", 0xcb31c4b8],
  ])("%j → %i", (text, expected) => {
    expect(fnv1a32(text)).toBe(expected);
  });
});

describe("assignShowcaseBases", () => {
  it("deals the mixed bases for the six tinyOrbit figures", () => {
    expect(assignShowcaseBases("mixed-rounds", TINY_ORBIT)).toEqual([
      "museum-plinth",
      "wooden-stage",
      "acrylic-disk",
      "classic-round",
      "museum-plinth",
      "wooden-stage",
    ]);
  });

  it("and draws them as classic round, wooden stage, acrylic disk, classic round, classic round, wooden stage", () => {
    const assigned = assignShowcaseBases("mixed-rounds", TINY_ORBIT);
    expect(TINY_ORBIT.map((id, i) => resolveShowcaseBaseId(id, assigned[i]!))).toEqual([
      "classic-round",
      "wooden-stage",
      "acrylic-disk",
      "classic-round",
      "classic-round",
      "wooden-stage",
    ]);
  });

  it("deals anew when the same figures come in another order", () => {
    const reversed = [...TINY_ORBIT].reverse();
    const dealt = assignShowcaseBases("mixed-rounds", reversed);
    expect(dealt).toHaveLength(6);
    expect(dealt).not.toEqual(assignShowcaseBases("mixed-rounds", TINY_ORBIT).reverse());
  });

  it.each<[string, string, string[], readonly string[], string[]]>([
    ["a single base goes to every figure", "wooden-stage", ["a", "b", "c"], ["x"], ["wooden-stage", "wooden-stage", "wooden-stage"]],
    ["none goes to every figure", "none", ["a", "b"], ["x"], ["none", "none"]],
    ["an empty mixed list gives classic round", "mixed-rounds", ["a", "b"], [], ["classic-round", "classic-round"]],
    ["a one-entry mixed list is given to all", "mixed-rounds", ["a", "b", "c"], ["acrylic-disk"], ["acrylic-disk", "acrylic-disk", "acrylic-disk"]],
    ["no figures, no bases", "mixed-rounds", [], ["x", "y"], []],
  ])("%s", (_case, baseId, figureIds, mixed, expected) => {
    expect(assignShowcaseBases(baseId, figureIds, mixed)).toEqual(expected);
  });
});

describe("resolveShowcaseBaseId", () => {
  it.each<[string, string, readonly string[], string]>([
    ["tesso1", "none", ["acrylic-disk"], "none"],
    ["glowdrift-mintstar", "wooden-stage", ["acrylic-disk"], "none"],
    ["tesso1", "mixed-rounds", ["acrylic-disk", "wooden-stage"], "acrylic-disk"],
    ["tesso1", "mixed-rounds", [], "classic-round"],
    ["tesso1", "museum-plinth", ["acrylic-disk"], "classic-round"],
    ["tesso1", "tiny-orbit-base-teal", ["acrylic-disk"], "tiny-orbit-base-teal"],
    ["tesso1", "no-such-base", ["acrylic-disk"], "no-such-base"],
  ])("%s on %s → %s", (figureId, baseId, mixed, expected) => {
    expect(resolveShowcaseBaseId(figureId, baseId, mixed)).toBe(expected);
  });
});
