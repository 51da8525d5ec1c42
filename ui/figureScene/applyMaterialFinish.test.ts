import { Color, DoubleSide, FrontSide, MeshLambertMaterial, MeshStandardMaterial, Texture } from "three";
import { describe, expect, it } from "vitest";
import { applyMaterialFinish } from "./applyMaterialFinish";

function glossySource(): MeshStandardMaterial {
  return new MeshStandardMaterial({
    name: "suit",
    color: new Color("#336699"),
    map: new Texture(),
    roughness: 0.2,
    metalness: 0.3,
    opacity: 0.5,
    transparent: false,
    side: FrontSide,
  });
}

describe("applyMaterialFinish", () => {
  it("soft matte: a new diffuse material keeping the name, map and alpha, double-sided", () => {
    const source = glossySource();
    const finished = applyMaterialFinish(source, { material_finish: "soft_matte" });
    expect(finished).toBeInstanceOf(MeshLambertMaterial);
    const lambert = finished as MeshLambertMaterial;
    expect(lambert.name).toBe("suit");
    expect(lambert.map).toBe(source.map);
    expect(lambert.opacity).toBe(0.5);
    expect(lambert.transparent).toBe(true);
    expect(lambert.side).toBe(DoubleSide);
    expect(lambert.version).toBeGreaterThan(0);
    expect(lambert.color.equals(source.color)).toBe(false);
  });

  it("original: the matte clamp wins over the model's gloss and metal", () => {
    const finished = applyMaterialFinish(glossySource(), {
      material_finish: "original",
      material_highlight_softness: 0.76,
    }) as MeshStandardMaterial;
    expect(finished).toBeInstanceOf(MeshStandardMaterial);
    expect(finished.metalness).toBe(0);
    expect(finished.roughness).toBeGreaterThanOrEqual(0.96);
    expect(finished.side).toBe(DoubleSide);
  });

  it("another finish: roughness and metalness come from the configuration, then the highlights soften", () => {
    const finished = applyMaterialFinish(glossySource(), {
      material_finish: "satin",
      material_roughness: 0.3,
      material_metalness: 0.2,
      material_highlight_softness: 0.5,
    }) as MeshStandardMaterial;
    expect(finished.roughness).toBeCloseTo(0.3 + (0.94 - 0.3) * 0.5, 10);
    expect(finished.metalness).toBeCloseTo(0.2 * (1 - 0.45), 10);
  });

  it.each(["soft_matte", "original", "satin"])("%s leaves the cached source material untouched", (finish) => {
    const source = glossySource();
    const before = { color: source.color.getHex(), roughness: source.roughness, metalness: source.metalness, side: source.side };
    const finished = applyMaterialFinish(source, { material_finish: finish, material_warmth: 0.3 });
    expect(finished).not.toBe(source);
    expect({ color: source.color.getHex(), roughness: source.roughness, metalness: source.metalness, side: source.side }).toEqual(before);
  });
});
