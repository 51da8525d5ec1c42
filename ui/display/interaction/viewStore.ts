// How the user has turned, tilted and drawn back the single view in this window: never saved,
// and set back to the figure's own yaw when the figure, its initial yaw or the view reset changes.

import { create } from "zustand";
import { DEFAULT_CAMERA_DISTANCE } from "../../figureScene/SceneCamera";

export interface DisplayViewState {
  /** Radians, unbounded; starts at the figure's `default_rotation_y`. */
  yaw: number;
  /** Radians, within the tilt range of the canvas gestures. */
  tilt: number;
  cameraDistance: number;
  turn(yaw: number, tilt: number): void;
  setCameraDistance(distance: number): void;
  reset(yaw: number): void;
}

export const useDisplayView = create<DisplayViewState>()((set) => ({
  yaw: 0,
  tilt: 0,
  cameraDistance: DEFAULT_CAMERA_DISTANCE,
  turn: (yaw, tilt) => set({ yaw, tilt }),
  setCameraDistance: (cameraDistance) => set({ cameraDistance }),
  reset: (yaw) => set({ yaw, tilt: 0, cameraDistance: DEFAULT_CAMERA_DISTANCE }),
}));
