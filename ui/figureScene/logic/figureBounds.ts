// The box a figure is sized and grounded by. The full box holds every part; the robust box
// drops the outer 2.5 % of vertices on each side of each axis, so a few stray far-away vertices
// (a forgotten helper object, a loose spike) do not shrink the whole figure.

import { Box3, Vector3, type BufferAttribute, type InterleavedBufferAttribute, type Mesh, type Object3D } from "three";

/** Fewer vertices than this give no robust box. */
export const ROBUST_MIN_VERTICES = 16;
const ROBUST_LOW = 0.025;
const ROBUST_HIGH = 0.975;
/** The robust box is used only when it is clearly smaller than the full box. */
export const ROBUST_SHARE_LIMIT = 0.78;
/** Largest side of a prepared figure before `display_scale` and the figure scale. */
export const FIGURE_SIZE = 5;

function percentileIndex(n: number, share: number): number {
  return Math.min(n - 1, Math.max(0, Math.floor((n - 1) * share)));
}

/** Robust box of vertex positions given as x, y, z triples; null for fewer than 16 vertices or non-finite corners. */
export function robustBoundsOfPositions(positions: ArrayLike<number>): Box3 | null {
  const n = Math.floor(positions.length / 3);
  if (n < ROBUST_MIN_VERTICES) return null;
  const axes = [new Float64Array(n), new Float64Array(n), new Float64Array(n)] as const;
  for (let i = 0; i < n; i += 1) {
    axes[0][i] = positions[3 * i]!;
    axes[1][i] = positions[3 * i + 1]!;
    axes[2][i] = positions[3 * i + 2]!;
  }
  const low = percentileIndex(n, ROBUST_LOW);
  const high = percentileIndex(n, ROBUST_HIGH);
  const [xs, ys, zs] = axes.map((values) => values.sort());
  const box = new Box3(new Vector3(xs![low], ys![low], zs![low]), new Vector3(xs![high], ys![high], zs![high]));
  const finite = [box.min.x, box.min.y, box.min.z, box.max.x, box.max.y, box.max.z].every(Number.isFinite);
  return finite ? box : null;
}

/**
 * World positions of every vertex of each part whose own visibility flag is set, as drawn: a skinned
 * mesh in the pose its bones hold (an avatar with lowered arms is measured with them lowered).
 */
export function worldVertexPositions(object: Object3D): Float64Array {
  object.updateWorldMatrix(true, true);
  const chunks: Float64Array[] = [];
  const point = new Vector3();
  object.traverse((node) => {
    const mesh = node as Mesh;
    const position = mesh.geometry?.getAttribute?.("position") as BufferAttribute | InterleavedBufferAttribute | undefined;
    if (!node.visible || position === undefined) return;
    const chunk = new Float64Array(position.count * 3);
    for (let i = 0; i < position.count; i += 1) {
      if (mesh.isMesh === true) mesh.getVertexPosition(i, point);
      else point.fromBufferAttribute(position, i);
      point.applyMatrix4(node.matrixWorld);
      chunk[3 * i] = point.x;
      chunk[3 * i + 1] = point.y;
      chunk[3 * i + 2] = point.z;
    }
    chunks.push(chunk);
  });
  const all = new Float64Array(chunks.reduce((sum, chunk) => sum + chunk.length, 0));
  let offset = 0;
  for (const chunk of chunks) {
    all.set(chunk, offset);
    offset += chunk.length;
  }
  return all;
}

/** Box of the geometry boxes of all parts, visible or not, in world space. */
export function fullBounds(object: Object3D): Box3 {
  object.updateWorldMatrix(true, true);
  return new Box3().setFromObject(object);
}

export function robustBounds(object: Object3D): Box3 | null {
  return robustBoundsOfPositions(worldVertexPositions(object));
}

function largestSide(box: Box3 | null): number {
  if (box === null || box.isEmpty()) return 0;
  const size = box.getSize(new Vector3());
  return Math.max(size.x, size.y, size.z);
}

export interface ChosenBounds {
  box: Box3;
  usedRobustBounds: boolean;
}

/** The robust box when it is under 78 % of the full box's largest side, else the full box. */
export function chooseFigureBounds(object: Object3D): ChosenBounds {
  const full = fullBounds(object);
  const robust = robustBounds(object);
  const s = largestSide(full);
  const o = largestSide(robust);
  if (robust !== null && o > 0 && s > 0 && o < ROBUST_SHARE_LIMIT * s) return { box: robust, usedRobustBounds: true };
  return { box: full, usedRobustBounds: false };
}

/** The same kind of box again after the object moved; a robust box that no longer exists falls back to the full box. */
function remeasure(object: Object3D, robust: boolean): Box3 {
  return (robust ? robustBounds(object) : null) ?? fullBounds(object);
}

export interface NormalizedFigure {
  /** The chosen box after sizing and grounding, in world space (the object's parent frame for an object without parent). */
  bounds: Box3;
  usedRobustBounds: boolean;
}

/**
 * Scales the object so that its chosen box's largest side becomes 5 × `displayScale` (already
 * clamped), centres that box on the y axis and stands it on y = 0. A degenerate box leaves the
 * object unscaled and unmoved.
 */
export function normalizeFigureObject(object: Object3D, displayScale: number): NormalizedFigure {
  const { box, usedRobustBounds } = chooseFigureBounds(object);
  const d = largestSide(box);
  if (d > 0 && Number.isFinite(d)) {
    object.scale.multiplyScalar((FIGURE_SIZE / d) * displayScale);
    const scaled = remeasure(object, usedRobustBounds);
    const centre = scaled.getCenter(new Vector3());
    object.position.x -= centre.x;
    object.position.y -= scaled.min.y;
    object.position.z -= centre.z;
  }
  return { bounds: remeasure(object, usedRobustBounds), usedRobustBounds };
}
