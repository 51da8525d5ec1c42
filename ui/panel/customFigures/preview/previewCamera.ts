// Where the preview looks from: a camera that the user can only swing around the figure (left and
// right, nearer and farther). The orbit keeps the camera level with its target, so the camera rests
// at its distance but at the target's height; the fit is judged from that resting place.

import { PerspectiveCamera, Spherical, Vector3 } from "three";
import type { OrbitControls } from "three/addons/controls/OrbitControls.js";

export const PREVIEW_CAMERA = { position: [0, 0.54, 2.25], fov: 35, near: 0.1, far: 100 } as const;

const TARGET = new Vector3(0, 0.05, 0);
const POLAR_ANGLE = Math.PI / 2;
const DISTANCE_RANGE = [1.5, 4] as const;

/** Turning only: no panning, the polar angle held, the distance kept in range. */
export function configurePreviewOrbit(controls: OrbitControls): void {
  controls.target.copy(TARGET);
  controls.enablePan = false;
  controls.minPolarAngle = POLAR_ANGLE;
  controls.maxPolarAngle = POLAR_ANGLE;
  controls.minDistance = DISTANCE_RANGE[0];
  controls.maxDistance = DISTANCE_RANGE[1];
  controls.update();
}

const resting = new Spherical().setFromVector3(new Vector3(...PREVIEW_CAMERA.position).sub(TARGET));
resting.phi = POLAR_ANGLE;
const RESTING_POSITION = new Vector3().setFromSpherical(resting).add(TARGET);

/** Puts the fit's camera where the orbit first puts the preview camera. */
export function placePreviewFitCamera(camera: PerspectiveCamera): void {
  camera.position.copy(RESTING_POSITION);
  camera.lookAt(TARGET);
  camera.updateMatrixWorld();
}
