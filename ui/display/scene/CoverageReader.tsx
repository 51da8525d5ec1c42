// Reads back what the canvas drew, while click-through is on, to know where the display case takes the
// mouse. Since the scene is drawn only when it changes, a read follows a drawn frame, never the passing
// time: at most one every READ_INTERVAL_MS while the scene moves (rotation steps, a fit, an effect), and
// one frame more after the last change, so the final picture is the one read. At rest nothing is read.
// The read happens right after the frame is drawn, while the drawing buffer still holds it.

import { addAfterEffect, useThree } from "@react-three/fiber";
import { useEffect } from "react";
import { useSettingsStore } from "../../state";
import { sceneFrames } from "../frames/sceneFrames";
import { useSceneMotion } from "../../figureScene/sceneMotion";
import { coverageRectangles } from "../logic";
import { useInputRegion } from "../window/inputRegion";

const READ_INTERVAL_MS = 250;
/** Cells of 4 CSS pixels, grown by two cells: thin parts stay within reach, the region stays small. */
const CELL_CSS_PIXELS = 4;
const MARGIN_CELLS = 2;

export function CoverageReader() {
  const enabled = useSettingsStore((state) => state.displayClickThrough);
  const gl = useThree((state) => state.gl);
  const invalidate = useThree((state) => state.invalidate);

  useEffect(() => {
    if (!enabled) return;
    const context = gl.getContext();
    let rgba = new Uint8Array(0);
    let lastDrawn = sceneFrames.drawn;
    let lastRead = -Infinity;
    let trailing: ReturnType<typeof setTimeout> | undefined;

    const read = () => {
      if (context.isContextLost()) return;
      const width = context.drawingBufferWidth;
      const height = context.drawingBufferHeight;
      if (rgba.length !== width * height * 4) rgba = new Uint8Array(width * height * 4);
      context.readPixels(0, 0, width, height, context.RGBA, context.UNSIGNED_BYTE, rgba);
      const coverage = coverageRectangles(
        { width, height, rgba },
        {
          cellCssPixels: CELL_CSS_PIXELS,
          marginCells: MARGIN_CELLS,
          pixelRatio: gl.getPixelRatio(),
          liftCssPixels: useSceneMotion.getState().pictureBob?.heightPixels ?? 0,
        },
      );
      useInputRegion.setState({ coverage });
    };

    const stop = addAfterEffect(() => {
      if (sceneFrames.drawn === lastDrawn) return;
      lastDrawn = sceneFrames.drawn;
      const now = performance.now();
      const wait = lastRead + READ_INTERVAL_MS - now;
      if (wait > 0) {
        // Too soon after the last read: one more frame, once the interval is over, is read instead.
        if (trailing === undefined) {
          trailing = setTimeout(() => {
            trailing = undefined;
            invalidate();
          }, wait);
        }
        return;
      }
      clearTimeout(trailing);
      trailing = undefined;
      lastRead = now;
      read();
    });
    // Without a context nothing is drawn or read: the whole window until it comes back and draws again.
    const canvas = gl.domElement;
    const lost = () => useInputRegion.setState({ coverage: null });
    const restored = () => invalidate();
    canvas.addEventListener("webglcontextlost", lost);
    canvas.addEventListener("webglcontextrestored", restored);
    // The picture already drawn is gone from the drawing buffer: one frame to read it from.
    invalidate();
    return () => {
      canvas.removeEventListener("webglcontextlost", lost);
      canvas.removeEventListener("webglcontextrestored", restored);
      stop();
      clearTimeout(trailing);
      useInputRegion.setState({ coverage: null });
    };
  }, [enabled, gl, invalidate]);

  return null;
}
