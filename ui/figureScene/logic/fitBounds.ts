// What the window fit measures: the box of the staged figures and bases in the fit group's own
// frame. Figure groups carry the box their model was sized by, so a few stray vertices or an
// animation pose do not change the fit; rarity decorations are left out altogether.

import { Box3, Matrix4, type Mesh, type Object3D } from "three";

/** User-data key of a box, in the node's own frame, that stands for the node's whole subtree. */
export const FIT_BOUNDS_KEY = "tessoFitBounds";
/** User-data key that, set to true, leaves the node's subtree out of the fit. */
export const IGNORE_FIT_KEY = "tessoIgnoreDisplayFit";

const toFrame = new Matrix4();
const frameInverse = new Matrix4();
const part = new Box3();

function fitBoundsOf(node: Object3D): Box3 | null {
  const box: unknown = node.userData[FIT_BOUNDS_KEY];
  return box instanceof Box3 && !box.isEmpty() ? box : null;
}

function addTransformed(target: Box3, box: Box3, node: Object3D): void {
  toFrame.multiplyMatrices(frameInverse, node.matrixWorld);
  target.union(part.copy(box).applyMatrix4(toFrame));
}

/**
 * The box of `root` in the frame of `frame`. Invisible nodes and nodes tagged to be ignored are
 * skipped with their subtrees; a node with a fit box contributes that box instead of its
 * subtree; a mesh contributes its geometry's box. Empty when nothing counts.
 */
export function collectFitBounds(root: Object3D, frame: Object3D): Box3 {
  frame.updateWorldMatrix(true, false);
  root.updateWorldMatrix(true, true);
  frameInverse.copy(frame.matrixWorld).invert();
  const result = new Box3();

  const visit = (node: Object3D): void => {
    if (!node.visible || node.userData[IGNORE_FIT_KEY] === true) return;
    const tagged = fitBoundsOf(node);
    if (tagged !== null) {
      addTransformed(result, tagged, node);
      return;
    }
    const geometry = (node as Mesh).isMesh === true ? (node as Mesh).geometry : undefined;
    if (geometry !== undefined) {
      if (geometry.boundingBox === null) geometry.computeBoundingBox();
      if (geometry.boundingBox !== null) addTransformed(result, geometry.boundingBox, node);
    }
    for (const child of node.children) visit(child);
  };

  visit(root);
  return result;
}

