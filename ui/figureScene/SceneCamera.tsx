// Puts the camera of either kind on its circle around the stage, looking slightly above the
// origin. The distance is the only thing that moves it; both cameras share the angle. A camera that
// takes over the canvas gets the frustum of the canvas's size (react-three-fiber fits the current
// camera only when the size changes).

import { useThree } from "@react-three/fiber";
import { useLayoutEffect } from "react";
import type { Camera, OrthographicCamera, PerspectiveCamera } from "three";

/** |(0, 0.54, 2.25)|: the camera's default distance from the origin. */
export const DEFAULT_CAMERA_DISTANCE = Math.hypot(0.54, 2.25);
/** The camera's angle from the vertical. */
const CAMERA_POLAR_ANGLE = Math.acos(0.54 / DEFAULT_CAMERA_DISTANCE);
const LOOK_AT_Y = 0.05;

/** Puts `camera` on the circle at `distance`, looking at the stage. */
export function placeCamera(camera: Camera, distance: number): void {
  camera.position.set(0, Math.cos(CAMERA_POLAR_ANGLE) * distance, Math.sin(CAMERA_POLAR_ANGLE) * distance);
  camera.lookAt(0, LOOK_AT_Y, 0);
  camera.updateMatrixWorld();
}

/** An orthographic camera's frustum spans the canvas in logical pixels; a perspective camera takes its aspect. */
export function fitFrustum(camera: PerspectiveCamera | OrthographicCamera, width: number, height: number): void {
  if ("isOrthographicCamera" in camera) {
    camera.left = -width / 2;
    camera.right = width / 2;
    camera.top = height / 2;
    camera.bottom = -height / 2;
  } else {
    camera.aspect = width / height;
  }
  camera.updateProjectionMatrix();
}

export function SceneCamera({ distance = DEFAULT_CAMERA_DISTANCE }: { distance?: number }) {
  const camera = useThree((state) => state.camera);
  const width = useThree((state) => state.size.width);
  const height = useThree((state) => state.size.height);
  useLayoutEffect(() => fitFrustum(camera, width, height), [camera, width, height]);
  useLayoutEffect(() => placeCamera(camera, distance), [camera, distance]);
  return null;
}
