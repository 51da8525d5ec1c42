// The staged model as the display would show it: loaded through the display's loader cache,
// prepared with the working configuration (a plain figure from a copy, a VRM avatar as itself, in
// its rest pose) and placed by it. The file is let go when the preview stops showing it, and a
// copy's materials a second later.

import { useEffect, useEffectEvent, useMemo } from "react";
import { previewFigurePlacement } from "./previewStage";
import type { DisplayConfig } from "../../../catalogue";
import { FIT_BOUNDS_KEY, preparationKey } from "../../../figureScene/logic";
import { useFigureFileHeld, useGltf } from "../../../figureScene/gltfCache";
import { holdShownMaterials, prepareShownFigure } from "../../../figureScene/prepareShownFigure";

/** The preview never retries a load by itself: another file comes with another address. */
const LOAD_NONCE = 0;

export interface PreviewFigureProps {
  modelUrl: string;
  config: DisplayConfig;
  onReady(): void;
}

export function PreviewFigure({ modelUrl, config, onReady }: PreviewFigureProps) {
  const gltf = useGltf(modelUrl, LOAD_NONCE);
  // Only the size and the material fields change the prepared copy; the rest is placement.
  const materialKey = preparationKey(config);
  const prepared = useMemo(() => prepareShownFigure(gltf, config), [gltf, materialKey]);
  useFigureFileHeld(modelUrl, gltf);

  const reportReady = useEffectEvent(onReady);
  useEffect(() => {
    const release = holdShownMaterials(prepared);
    reportReady();
    return release;
  }, [prepared]);

  const { position, rotationY, scale } = previewFigurePlacement(config);
  return (
    <group position={position} rotation-y={rotationY} scale={scale} userData={{ [FIT_BOUNDS_KEY]: prepared.bounds }}>
      <primitive object={prepared.object} />
    </group>
  );
}
