// The staged model as the display would show it: loaded through the display's loader cache,
// prepared from a copy with the working configuration and placed by it. The file is let go when
// the preview stops showing it, and the copy's materials a second later.

import { useEffect, useEffectEvent, useMemo } from "react";
// A plain clone would leave skinned meshes bound to the cached file's skeleton.
import { clone as deepCopy } from "three/addons/utils/SkeletonUtils.js";
import { previewFigurePlacement } from "./previewStage";
import type { DisplayConfig } from "../../../catalogue";
import { FIT_BOUNDS_KEY, preparationKey } from "../../../figureScene/logic";
import { useFigureFileHeld, useGltf } from "../../../figureScene/gltfCache";
import { cancelMaterialDisposal, scheduleMaterialDisposal } from "../../../figureScene/materialDisposal";
import { prepareFigureModel } from "../../../figureScene/prepareFigureModel";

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
  const prepared = useMemo(() => prepareFigureModel(deepCopy(gltf.scene), config), [gltf.scene, materialKey]);
  useFigureFileHeld(modelUrl, gltf);

  const reportReady = useEffectEvent(onReady);
  useEffect(() => {
    cancelMaterialDisposal(prepared.object);
    reportReady();
    return () => scheduleMaterialDisposal(prepared.object);
  }, [prepared]);

  const { position, rotationY, scale } = previewFigurePlacement(config);
  return (
    <group position={position} rotation-y={rotationY} scale={scale} userData={{ [FIT_BOUNDS_KEY]: prepared.bounds }}>
      <primitive object={prepared.object} />
    </group>
  );
}
