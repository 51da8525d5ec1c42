// The renderer both canvases that show a figure draw with: the scene into a multisampled half-float
// target, so values past 1 reach the tuning pass (DisplayLook) instead of being clipped, and the
// renderer's output step, which encodes to sRGB, onto a transparent canvas. The canvas's own context
// is made without multisampling or depth, as only that last full-screen step draws into it.

import type { GLProps } from "@react-three/fiber";
import { HalfFloatType, WebGLRenderer } from "three";

/** What Canvas hands a renderer factory. */
type CanvasDefaults = Parameters<Extract<GLProps, (defaults: never) => unknown>>[0];

export interface DisplayRendererOptions {
  /** The picture stays readable after it was shown (the preview's thumbnail). */
  preserveDrawingBuffer?: boolean;
}

/** For Canvas's `gl`; the Canvas must be `flat` (tone mapping is the tuning pass's shoulder). */
export function displayRenderer({ preserveDrawingBuffer = false }: DisplayRendererOptions = {}) {
  return ({ canvas }: CanvasDefaults): WebGLRenderer => {
    const powerPreference = "high-performance";
    // The document's canvases are elements, never offscreen ones.
    const context = (canvas as HTMLCanvasElement).getContext("webgl2", {
      alpha: true,
      antialias: false,
      depth: false,
      stencil: false,
      premultipliedAlpha: true,
      preserveDrawingBuffer,
      powerPreference,
    });
    if (context === null) throw new Error("WebGL 2 is not available");
    return new WebGLRenderer({ canvas, context, antialias: true, alpha: true, powerPreference, outputBufferType: HalfFloatType });
  };
}
