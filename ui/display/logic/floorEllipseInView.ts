// How much of its size a flat ellipse on the floor may keep so that it stays inside the window.
// The effects' ring and glow are sized to the figures, but the window fit measures only the
// figures and their bases, and the user may scale the showcase stage: without this the ring's
// sides would reach past the window's edges.

import { Vector3, type Camera, type Matrix4 } from "three";
import type { EffectFloor } from "./effectFloor";

/** No point of the shape closer to an edge than 4 % of the view. */
export const FLOOR_EDGE_LIMIT = 0.92;
const SAMPLES = 48;
const BISECTION_STEPS = 14;

/** How far the drawn shape reaches past the ellipse's line: outward, and up and down. */
export interface FloorReach {
  outward: number;
  vertical: number;
}

const point = new Vector3();

function insideAtShare(share: number, floor: EffectFloor, reach: FloorReach, camera: Camera, frame: Matrix4): boolean {
  for (let k = 0; k < SAMPLES; k += 1) {
    const angle = (2 * Math.PI * k) / SAMPLES;
    const x = Math.cos(angle) * (share * floor.halfWidth + reach.outward);
    const z = Math.sin(angle) * (share * floor.halfDepth + reach.outward);
    for (const dy of [-reach.vertical, reach.vertical]) {
      point.set(x, floor.y + dy, z).applyMatrix4(frame).project(camera);
      if (!(Math.abs(point.x) <= FLOOR_EDGE_LIMIT && Math.abs(point.y) <= FLOOR_EDGE_LIMIT && Math.abs(point.z) <= 1)) return false;
    }
  }
  return true;
}

/**
 * The largest share of the ellipse's half-axes, at most 1 (to about 1/16000), at which the
 * ellipse, widened by `reach`, projects inside the view; `frame` is the world matrix of the frame
 * the floor is given in, and the camera's matrices must be current. 1 when even a point-sized
 * ellipse would not fit: the stage itself was moved to the edge or out of sight, and a shrunken
 * shape would only look lost there.
 */
export function floorEllipseShareInView(floor: EffectFloor, reach: FloorReach, camera: Camera, frame: Matrix4): number {
  if (insideAtShare(1, floor, reach, camera, frame)) return 1;
  if (!insideAtShare(0, floor, reach, camera, frame)) return 1;
  let inside = 0;
  let outside = 1;
  for (let step = 0; step < BISECTION_STEPS; step += 1) {
    const middle = (inside + outside) / 2;
    if (insideAtShare(middle, floor, reach, camera, frame)) inside = middle;
    else outside = middle;
  }
  return inside;
}
