import { Box3, Matrix4, OrthographicCamera, PerspectiveCamera, Vector3, type Camera } from "three";
import { describe, expect, it } from "vitest";
import { computeFitScale } from "./fitScale";

function box(min: [number, number, number], max: [number, number, number]): Box3 {
  return new Box3(new Vector3(...min), new Vector3(...max));
}

/** One world unit per half view: a projected x or y equals the world x or y. */
function unitOrthographic(): OrthographicCamera {
  const camera = new OrthographicCamera(-1, 1, 1, -1, 0.1, 1000);
  camera.position.set(0, 0, 10);
  camera.updateMatrixWorld();
  return camera;
}

/** The single view's camera at its default distance, for a square window. */
function singleViewCamera(): PerspectiveCamera {
  const camera = new PerspectiveCamera(35, 1, 0.1, 1000);
  camera.position.set(0, 0.54, 2.25);
  camera.lookAt(0, 0.05, 0);
  camera.updateMatrixWorld();
  return camera;
}

/** Whether every corner of the box, scaled and turned a quarter at a time, projects inside the safe area. */
function staysInside(target: Box3, camera: Camera, scale: number): boolean {
  const points: Vector3[] = [];
  for (let k = 0; k < 4; k += 1) {
    const transform = new Matrix4().makeRotationY((k * Math.PI) / 2).multiply(new Matrix4().makeScale(scale, scale, scale));
    const projected = [0, 1, 2, 3, 4, 5, 6, 7].map((i) =>
      new Vector3(i & 1 ? target.max.x : target.min.x, i & 2 ? target.max.y : target.min.y, i & 4 ? target.max.z : target.min.z)
        .applyMatrix4(transform)
        .project(camera),
    );
    const xs = projected.map((p) => p.x);
    const ys = projected.map((p) => p.y);
    if (Math.max(...xs) - Math.min(...xs) > 1.64 || Math.max(...ys) - Math.min(...ys) > 1.6) return false;
    points.push(...projected);
  }
  return points.every((p) => Math.abs(p.x) <= 0.96 && Math.abs(p.y) <= 0.96 && Math.abs(p.z) <= 1);
}

const IDENTITY = new Matrix4();

describe("computeFitScale", () => {
  it.each<[string, Box3, Matrix4, number]>([
    // Height 2h × s ≤ 1.6 binds before width 2h × s ≤ 1.64 and the edges h × s ≤ 0.96.
    ["a centred cube is limited by 80 % of the height", box([-0.5, -0.5, -0.5], [0.5, 0.5, 0.5]), IDENTITY, 1.6],
    ["the parent's scale is taken into account", box([-0.5, -0.5, -0.5], [0.5, 0.5, 0.5]), new Matrix4().makeScale(2, 2, 2), 0.8],
    // x from 0 to 1: the far corner may come no closer than 2 % to the edge, so s ≤ 0.96.
    ["an off-centre box is limited by the edge margin", box([0, -0.1, -0.1], [1, 0.1, 0.1]), IDENTITY, 0.96],
    // Narrow in x but 2 deep: a quarter turn brings the depth across the view, 2 × s ≤ 1.64.
    ["a deep box is limited by its width after a quarter turn", box([-0.2, -0.1, -1], [0.2, 0.1, 1]), IDENTITY, 0.82],
    ["a stage too large even at the smallest scale gets 0.25", box([-5, -5, -5], [5, 5, 5]), IDENTITY, 0.25],
    ["a tiny stage gets the largest scale", box([-0.01, -0.01, -0.01], [0.01, 0.01, 0.01]), IDENTITY, 2.5],
  ])("%s", (_case, target, parent, expected) => {
    expect(computeFitScale(target, unitOrthographic(), parent)).toBe(expected);
  });

  it("an empty box gives 1", () => {
    expect(computeFitScale(new Box3(), unitOrthographic(), IDENTITY)).toBe(1);
  });

  it.each<[string, Box3, number]>([
    ["a stage too large even at 0.25", box([-3, -3.42, -3], [3, 3, 3]), 0.25],
    ["a tiny stage near the point the camera looks at", box([-0.02, 0.03, -0.02], [0.02, 0.07, 0.02]), 2.5],
  ])("single view camera: %s", (_case, target, expected) => {
    expect(computeFitScale(target, singleViewCamera(), IDENTITY)).toBe(expected);
  });

  it("single view camera: a figure on its base gets the largest scale that keeps it inside", () => {
    const stage = box([-0.33, -0.48, -0.33], [0.33, 0.52, 0.33]);
    const camera = singleViewCamera();
    const scale = computeFitScale(stage, camera, IDENTITY);
    expect(scale).toBeGreaterThan(0.25);
    expect(scale).toBeLessThan(2.5);
    expect(staysInside(stage, camera, scale - 0.001)).toBe(true);
    expect(staysInside(stage, camera, scale + 0.002)).toBe(false);
  });
});
