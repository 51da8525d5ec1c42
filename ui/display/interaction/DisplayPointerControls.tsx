// Mounts the canvas's own gestures (see canvasGestureListeners) on the canvas element.

import { useThree } from "@react-three/fiber";
import { useEffect } from "react";
import { followCanvasGestures } from "./canvasGestureListeners";

export function DisplayPointerControls() {
  const canvas = useThree((state) => state.gl.domElement);
  useEffect(() => followCanvasGestures(canvas), [canvas]);
  return null;
}
