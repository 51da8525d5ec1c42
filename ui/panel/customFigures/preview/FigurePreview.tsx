// The import wizard's live preview of a staged GLB: the figure as the display will stand it, on its
// round base, which the user can turn left and right, in the display's own look (its renderer, lights,
// material style and tuning), so what the preview shows is what the desktop will. The wizard loads this module on demand, so
// three.js stays out of the panel's first load.

import { Canvas } from "@react-three/fiber";
import { DisplayLook } from "../../../figureScene/DisplayLook";
import { displayRenderer } from "../../../figureScene/displayRenderer";
import { createHoldings } from "../../../figureScene/holdings";
import { releaseGltf } from "../../../figureScene/gltfCache";
import { PreviewCaptureOffer } from "./PreviewCaptureOffer";
import { PREVIEW_CAMERA } from "./previewCamera";
import { PreviewErrorBoundary } from "./PreviewErrorBoundary";
import { PreviewOrbit } from "./PreviewOrbit";
import { PreviewStage } from "./PreviewStage";
import type { DisplayConfig } from "../../../catalogue";
import "./FigurePreview.css";

export interface FigurePreviewProps {
  /** The staged model's address, as the web view reaches it. */
  modelUrl: string;
  /** The working display configuration. */
  config: DisplayConfig;
  /** Each time the prepared model is (re)built. */
  onReady(): void;
  /** A loading or drawing error, with its message; the area then stays empty. */
  onError(message: string): void;
  /** Once the canvas exists: the function that takes its picture as PNG bytes. */
  onCapture(capture: () => Promise<Uint8Array>): void;
}

// The picture must stay readable after it was shown, for the thumbnail.
const createRenderer = displayRenderer({ preserveDrawingBuffer: true });
const PIXEL_RATIO_RANGE: [number, number] = [1, 1.5];

// A staging path is used again by the next import, so the cached file (also one still loading or
// one that failed) is dropped when the preview stops showing that address.
const shownAddresses = createHoldings(releaseGltf);

export function FigurePreview({ modelUrl, config, onReady, onError, onCapture }: FigurePreviewProps) {
  shownAddresses.useHeld(modelUrl);
  return (
    <div className="figure-preview">
      <div className="figure-preview__canvas">
        <PreviewErrorBoundary resetKey={modelUrl} onError={onError}>
          <Canvas camera={PREVIEW_CAMERA} gl={createRenderer} flat dpr={PIXEL_RATIO_RANGE}>
            <PreviewCaptureOffer onCapture={onCapture} />
            <PreviewOrbit />
            <DisplayLook />
            <PreviewStage modelUrl={modelUrl} config={config} onReady={onReady} />
          </Canvas>
        </PreviewErrorBoundary>
      </div>
    </div>
  );
}

export default FigurePreview;
