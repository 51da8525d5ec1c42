// Lets the user swing the preview camera around the figure with the pointer.

import { useThree } from "@react-three/fiber";
import { useEffect } from "react";
import { OrbitControls } from "three/addons/controls/OrbitControls.js";
import { configurePreviewOrbit } from "./previewCamera";

export function PreviewOrbit() {
  const camera = useThree((state) => state.camera);
  const element = useThree((state) => state.gl.domElement);
  useEffect(() => {
    const controls = new OrbitControls(camera, element);
    configurePreviewOrbit(controls);
    return () => controls.dispose();
  }, [camera, element]);
  return null;
}
