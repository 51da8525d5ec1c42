import { Box3, BoxGeometry, DoubleSide, Group, Mesh, MeshLambertMaterial, MeshStandardMaterial, Vector3 } from "three";
import { describe, expect, it } from "vitest";
import { prepareModelBase } from "./prepareModelBase";

/** A base file: a 2 × 1 × 4 slab somewhere off the origin. */
function loadedBase(): { scene: Group; source: MeshStandardMaterial } {
  const source = new MeshStandardMaterial({ color: "#203040", opacity: 0.8 });
  const slab = new Mesh(new BoxGeometry(2, 1, 4), source);
  slab.position.set(5, 5, 5);
  const scene = new Group();
  scene.add(slab);
  return { scene, source };
}

describe("prepareModelBase", () => {
  it.each([
    { baseId: "tesso3-base", radius: 1, footprint: 0.663 },
    { baseId: "tiny-orbit-base-teal", radius: 1, footprint: 0.78234 },
    { baseId: "tiny-orbit-base-teal", radius: 2, footprint: 1.56468 },
  ])("$baseId with radius $radius: footprint $footprint, top face at -0.42, centred", ({ baseId, radius, footprint }) => {
    const prepared = prepareModelBase(loadedBase().scene, baseId, 0.65, radius);
    const box = new Box3().setFromObject(prepared);
    const size = box.getSize(new Vector3());
    const centre = box.getCenter(new Vector3());
    expect(Math.max(size.x, size.z)).toBeCloseTo(footprint, 9);
    expect(box.max.y).toBeCloseTo(-0.42, 9);
    expect(centre.x).toBeCloseTo(0, 9);
    expect(centre.z).toBeCloseTo(0, 9);
  });

  it("draws a recoloured, double-sided diffuse copy and leaves the loaded file as it was", () => {
    const { scene, source } = loadedBase();
    const prepared = prepareModelBase(scene, "tesso3-base", 0.65, 1);
    const mesh = prepared.children[0] as Mesh;
    const material = mesh.material as MeshLambertMaterial;
    expect(material).toBeInstanceOf(MeshLambertMaterial);
    expect(material.side).toBe(DoubleSide);
    expect(material.transparent).toBe(true);
    expect(material.color.equals(source.color)).toBe(false);
    expect(mesh.castShadow && mesh.receiveShadow).toBe(true);
    expect((scene.children[0] as Mesh).material).toBe(source);
    expect(scene.scale.x).toBe(1);
  });
});
