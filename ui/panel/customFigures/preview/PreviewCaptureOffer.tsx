// Hands the wizard, once the canvas exists, the function that takes the preview's picture.

import { useThree } from "@react-three/fiber";
import { useEffect, useEffectEvent } from "react";
import { captureCanvasPng } from "./captureCanvas";

export function PreviewCaptureOffer({ onCapture }: { onCapture(capture: () => Promise<Uint8Array>): void }) {
  const canvas = useThree((state) => state.gl.domElement);
  const offer = useEffectEvent(onCapture);
  useEffect(() => offer(() => captureCanvasPng(canvas)), [canvas]);
  return null;
}
