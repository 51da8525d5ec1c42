// Puts the camera of either kind on its circle around the stage, looking slightly above the
// origin. The distance is the only thing that moves it; both cameras share the angle.

import { useThree } from "@react-three/fiber";
import { useLayoutEffect } from "react";
import type { Camera } from "three";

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

export function SceneCamera({ distance = DEFAULT_CAMERA_DISTANCE }: { distance?: number }) {
  const camera = useThree((state) => state.camera);
  useLayoutEffect(() => placeCamera(camera, distance), [camera, distance]);
  return null;
}
