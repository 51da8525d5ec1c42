// The scale at which the staged figure with its base fits the window. The stage turns with
// auto-rotation, so a scale counts only if the stage fits at all four quarter turns.

import { Matrix4, Vector3, type Box3, type Camera } from "three";

export const FIT_TUNING = {
  /** Largest share of the view's width the stage may cover. */
  safeWidth: 0.82,
  /** Largest share of the view's height the stage may cover. */
  safeHeight: 0.8,
  /** No projected point closer to an edge than 2 % of the view. */
  edgeLimit: 0.96,
  minScale: 0.25,
  maxScale: 2.5,
  yawSamples: 4,
  bisectionSteps: 24,
} as const;

const corners = Array.from({ length: 8 }, () => new Vector3());
const projected = new Vector3();
const turn = new Matrix4();
const scaling = new Matrix4();
const transform = new Matrix4();

function fillCorners(box: Box3): void {
  for (let i = 0; i < 8; i += 1) {
    corners[i]!.set(i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y, i & 4 ? box.max.z : box.min.z);
  }
}

/** True when the corners, scaled by s and turned by each quarter turn, lie inside the safe area. */
function fitsAtScale(s: number, camera: Camera, parentMatrixWorld: Matrix4): boolean {
  scaling.makeScale(s, s, s);
  for (let k = 0; k < FIT_TUNING.yawSamples; k += 1) {
    turn.makeRotationY((k * 2 * Math.PI) / FIT_TUNING.yawSamples);
    transform.multiplyMatrices(parentMatrixWorld, turn).multiply(scaling);
    let minX = Infinity;
    let maxX = -Infinity;
    let minY = Infinity;
    let maxY = -Infinity;
    for (const corner of corners) {
      projected.copy(corner).applyMatrix4(transform).project(camera);
      const { x, y, z } = projected;
      if (!Number.isFinite(x) || !Number.isFinite(y) || !Number.isFinite(z)) return false;
      if (z < -1 || z > 1) return false;
      if (Math.abs(x) > FIT_TUNING.edgeLimit || Math.abs(y) > FIT_TUNING.edgeLimit) return false;
      minX = Math.min(minX, x);
      maxX = Math.max(maxX, x);
      minY = Math.min(minY, y);
      maxY = Math.max(maxY, y);
    }
    if (maxX - minX > 2 * FIT_TUNING.safeWidth || maxY - minY > 2 * FIT_TUNING.safeHeight) return false;
  }
  return true;
}

/**
 * The largest scale between 0.25 and 2.5 (to 3 decimals) at which the box fits; 0.25 when even
 * that is too large, 1 for an empty box. The camera's matrices must be current.
 */
export function computeFitScale(box: Box3, camera: Camera, parentMatrixWorld: Matrix4): number {
  if (box.isEmpty()) return 1;
  fillCorners(box);
  let passing: number = FIT_TUNING.minScale;
  let failing: number = FIT_TUNING.maxScale;
  if (!fitsAtScale(passing, camera, parentMatrixWorld)) return passing;
  if (fitsAtScale(failing, camera, parentMatrixWorld)) return failing;
  for (let step = 0; step < FIT_TUNING.bisectionSteps; step += 1) {
    const middle = (passing + failing) / 2;
    if (fitsAtScale(middle, camera, parentMatrixWorld)) passing = middle;
    else failing = middle;
  }
  return Math.round(passing * 1000) / 1000;
}
