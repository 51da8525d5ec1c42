// A lost rendering context (the GPU reset, too many contexts) is only logged. Suppressing the
// event's default lets the browser restore the context, and the renderer then draws again.

import { useThree } from "@react-three/fiber";
import { useEffect } from "react";
import { logger } from "../../shared/logger";

export function ContextLossWarning() {
  const canvas = useThree((state) => state.gl.domElement);
  useEffect(() => {
    const lost = (event: Event) => {
      event.preventDefault();
      logger.warn("WebGL context lost in display window");
    };
    canvas.addEventListener("webglcontextlost", lost);
    return () => canvas.removeEventListener("webglcontextlost", lost);
  }, [canvas]);
  return null;
}
