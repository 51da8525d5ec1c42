import { Box3, BoxGeometry, Group, Mesh, MeshLambertMaterial, MeshStandardMaterial, Vector3 } from "three";
import { describe, expect, it } from "vitest";
import { prepareFigureModel } from "./prepareFigureModel";
import type { DisplayConfig } from "../catalogue";

/** A loaded scene: a 1 × 2 × 1 figure standing off-centre, inside a moved group. */
function loadedScene(): { scene: Group; source: MeshStandardMaterial } {
  const source = new MeshStandardMaterial({ color: "#808080" });
  const body = new Mesh(new BoxGeometry(1, 2, 1), source);
  body.position.set(3, 7, -2);
  const scene = new Group();
  scene.position.set(10, 0, 10);
  scene.add(body);
  return { scene, source };
}

const cases: { name: string; config: DisplayConfig; largestSide: number }[] = [
  { name: "display_scale 1.1", config: { display_scale: 1.1 }, largestSide: 5.5 },
  { name: "display_scale 10 used as 2.5", config: { display_scale: 10 }, largestSide: 12.5 },
  { name: "display_scale as text counts as absent", config: { display_scale: "1.5" as unknown as number }, largestSide: 5 },
  { name: "no display_scale", config: {}, largestSide: 5 },
];

describe("prepareFigureModel", () => {
  it.each(cases)("$name: largest side $largestSide, centred and standing on y = 0", ({ config, largestSide }) => {
    const { scene } = loadedScene();
    const prepared = prepareFigureModel(scene.clone(true), { ...config, material_finish: "soft_matte" });
    const size = prepared.bounds.getSize(new Vector3());
    const centre = prepared.bounds.getCenter(new Vector3());
    expect(Math.max(size.x, size.y, size.z)).toBeCloseTo(largestSide, 9);
    expect(prepared.bounds.min.y).toBeCloseTo(0, 9);
    expect(centre.x).toBeCloseTo(0, 9);
    expect(centre.z).toBeCloseTo(0, 9);
    expect(prepared.usedRobustBounds).toBe(false);
    // The bounds describe the prepared object as its parent sees it.
    const actual = new Box3().setFromObject(prepared.object);
    expect(actual.min.distanceTo(prepared.bounds.min)).toBeLessThan(1e-9);
    expect(actual.max.distanceTo(prepared.bounds.max)).toBeLessThan(1e-9);
  });

  it("replaces the copy's materials and leaves the loaded scene as it was", () => {
    const { scene, source } = loadedScene();
    const prepared = prepareFigureModel(scene.clone(true), { material_finish: "soft_matte" });
    const meshes: Mesh[] = [];
    prepared.object.traverse((node) => {
      if (node instanceof Mesh) meshes.push(node);
    });
    expect(meshes).toHaveLength(1);
    expect(meshes[0]!.material).toBeInstanceOf(MeshLambertMaterial);
    expect((scene.children[0] as Mesh).material).toBe(source);
    expect(scene.scale.x).toBe(1);
    expect(scene.position.toArray()).toEqual([10, 0, 10]);
  });
});
