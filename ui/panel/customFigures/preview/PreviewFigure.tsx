// The staged model as the display would show it: loaded through the display's loader cache,
// prepared with the working configuration (a plain figure from a copy, a VRM avatar as itself, in
// its rest pose) and placed by it. The file is let go when the preview stops showing it, and a
// copy's materials a second later.

import { useEffect, useEffectEvent } from "react";
import { previewFigurePlacement } from "./previewStage";
import type { DisplayConfig } from "../../../catalogue";
import { FIT_BOUNDS_KEY } from "../../../figureScene/logic";
import { useFigureFileHeld, useGltf } from "../../../figureScene/gltfCache";
import { holdShownMaterials } from "../../../figureScene/prepareShownFigure";
import { useShownFigure } from "../../../figureScene/useShownFigure";

/** The preview never retries a load by itself: another file comes with another address. */
const LOAD_NONCE = 0;

export interface PreviewFigureProps {
  modelUrl: string;
  config: DisplayConfig;
  onReady(): void;
}

export function PreviewFigure({ modelUrl, config, onReady }: PreviewFigureProps) {
  const gltf = useGltf(modelUrl, LOAD_NONCE);
  const prepared = useShownFigure(gltf, config);
  useFigureFileHeld(modelUrl, gltf);

  const reportReady = useEffectEvent(onReady);
  useEffect(() => {
    if (prepared === null) return;
    const release = holdShownMaterials(prepared);
    reportReady();
    return release;
  }, [prepared]);

  if (prepared === null) return null;
  const { position, rotationY, scale } = previewFigurePlacement(config);
  return (
    <group position={position} rotation-y={rotationY} scale={scale} userData={{ [FIT_BOUNDS_KEY]: prepared.bounds }}>
      <primitive object={prepared.object} />
    </group>
  );
}
