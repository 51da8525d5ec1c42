import { Matrix4, OrthographicCamera, PerspectiveCamera, Vector3, type Camera } from "three";
import { describe, expect, it } from "vitest";
import type { EffectFloor } from "./effectFloor";
import { FLOOR_EDGE_LIMIT, floorEllipseShareInView, type FloorReach } from "./floorEllipseInView";

/** Looking straight down with one world unit per half view: projected x is world x, projected y is -z. */
function topDownCamera(): OrthographicCamera {
  const camera = new OrthographicCamera(-1, 1, 1, -1, 0.1, 100);
  camera.position.set(0, 10, 0);
  camera.up.set(0, 0, -1);
  camera.lookAt(0, 0, 0);
  camera.updateMatrixWorld();
  return camera;
}

/** The single view's camera at its default distance, for a 264 x 330 window. */
function singleViewCamera(): PerspectiveCamera {
  const camera = new PerspectiveCamera(35, 264 / 330, 0.1, 1000);
  camera.position.set(0, 0.54, 2.25);
  camera.lookAt(0, 0.05, 0);
  camera.updateMatrixWorld();
  return camera;
}

const NO_REACH: FloorReach = { outward: 0, vertical: 0 };
const IDENTITY = new Matrix4();

/** The largest |x| or |y| any point of the ellipse, widened by `reach`, projects to. */
function widestProjection(floor: EffectFloor, reach: FloorReach, camera: Camera, frame: Matrix4, share: number): number {
  let widest = 0;
  for (let k = 0; k < 360; k += 1) {
    const angle = (k * Math.PI) / 180;
    for (const dy of [-reach.vertical, reach.vertical]) {
      const p = new Vector3(
        Math.cos(angle) * (share * floor.halfWidth + reach.outward),
        floor.y + dy,
        Math.sin(angle) * (share * floor.halfDepth + reach.outward),
      )
        .applyMatrix4(frame)
        .project(camera);
      widest = Math.max(widest, Math.abs(p.x), Math.abs(p.y));
    }
  }
  return widest;
}

describe("floorEllipseShareInView", () => {
  it.each<[string, EffectFloor, FloorReach, Matrix4, number]>([
    ["an ellipse inside the view keeps its size", { y: 0, halfWidth: 0.5, halfDepth: 0.3 }, NO_REACH, IDENTITY, 1],
    // 1.5 s + 0.02 = 0.92
    ["a wide ellipse shrinks until its sides and the reach fit", { y: 0, halfWidth: 1.5, halfDepth: 0.3 }, { outward: 0.02, vertical: 0 }, IDENTITY, 0.6],
    // 1.15 s = 0.92 along the depth
    ["a deep ellipse shrinks until its front fits", { y: 0, halfWidth: 0.5, halfDepth: 1.15 }, NO_REACH, IDENTITY, 0.8],
    // The frame doubles it: 2 × 0.8 s = 0.92
    ["the frame's scale counts", { y: 0, halfWidth: 0.8, halfDepth: 0.1 }, NO_REACH, new Matrix4().makeScale(2, 2, 2), 0.575],
    // Moved right by 0.5: 0.5 + 0.6 s = 0.92
    ["the frame's offset counts", { y: 0, halfWidth: 0.6, halfDepth: 0.1 }, NO_REACH, new Matrix4().makeTranslation(0.5, 0, 0), 0.7],
    ["a floor moved past the edge keeps its size", { y: 0, halfWidth: 0.6, halfDepth: 0.1 }, NO_REACH, new Matrix4().makeTranslation(1.5, 0, 0), 1],
  ])("%s", (_case, floor, reach, frame, expected) => {
    expect(floorEllipseShareInView(floor, reach, topDownCamera(), frame)).toBeCloseTo(expected, 3);
  });

  // The single view's floor seen from above at an angle: a ring of radius 0.5, scaled up 1.4 by the
  // fit, reaches past the window; the share found is the largest that keeps every point inside.
  it("finds the largest share that stays inside under the perspective camera", () => {
    const camera = singleViewCamera();
    const floor: EffectFloor = { y: -0.42, halfWidth: 0.5, halfDepth: 0.5 };
    const reach: FloorReach = { outward: 0.03, vertical: 0.065 };
    const frame = new Matrix4().makeTranslation(0, 0.12, 0).multiply(new Matrix4().makeScale(1.4, 1.4, 1.4));
    const share = floorEllipseShareInView(floor, reach, camera, frame);
    expect(share).toBeGreaterThan(0);
    expect(share).toBeLessThan(1);
    expect(widestProjection(floor, reach, camera, frame, share)).toBeLessThanOrEqual(FLOOR_EDGE_LIMIT + 1e-3);
    expect(widestProjection(floor, reach, camera, frame, share + 0.01)).toBeGreaterThan(FLOOR_EDGE_LIMIT);
  });
});
