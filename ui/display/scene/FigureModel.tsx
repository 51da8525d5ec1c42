// One staged figure: finds its model file, loads it (the stage shows the loading indicator
// meanwhile), prepares a copy with the effective configuration and stands it on its base with
// a gentle idle bob. It plays its animation clips and answers a click on it.

import { useFrame, useThree } from "@react-three/fiber";
import { useEffect, useMemo, useRef } from "react";
import { Vector3, type Camera, type Group } from "three";
// A plain clone would leave skinned meshes bound to the cached file's skeleton.
import { clone as deepCopy } from "three/addons/utils/SkeletonUtils.js";
import { pickFigure } from "./figurePick";
import { useFigureClips } from "./useFigureClips";
import { useFigureFileHeld, useGltf } from "../../figureScene/gltfCache";
import { cancelMaterialDisposal, scheduleMaterialDisposal } from "../../figureScene/materialDisposal";
import { useFigureModelUrl } from "../../figureScene/modelUrls";
import { prepareFigureModel } from "../../figureScene/prepareFigureModel";
import { setPictureBob, SETTLE_FRAMES, useSceneMotion } from "../../figureScene/sceneMotion";
import type { DisplayConfig, DisplayFigure } from "../../catalogue";
import { useSettingsStore } from "../../state";
import { IDLE_BOB_HEIGHT, idleBobAt } from "../logic";
import {
  BASE_TOP_Y,
  displayConfigValues,
  FIT_BOUNDS_KEY,
  preparationKey,
  STANDING_CLEARANCE,
  withLoadNonce,
} from "../../figureScene/logic";

/** A performance mark at the first frame that shows a figure, which the start-up measurement reads. */
const FIRST_FIGURE_MARK = "lumora-first-figure";
let firstFigureMarked = false;

const bobLow = new Vector3();
const bobHigh = new Vector3();

/** How many CSS pixels the bob lifts a figure standing at `standing` in `group`'s parent. */
function bobHeightPixels(group: Group, standing: Vector3, camera: Camera, canvasHeight: number): number {
  const parent = group.parent;
  if (parent === null) return 0;
  parent.updateWorldMatrix(true, false);
  bobLow.copy(standing).applyMatrix4(parent.matrixWorld).project(camera);
  bobHigh.copy(standing).setY(standing.y + IDLE_BOB_HEIGHT).applyMatrix4(parent.matrixWorld).project(camera);
  return ((bobHigh.y - bobLow.y) * canvasHeight) / 2;
}

export interface FigureModelProps {
  figure: Pick<DisplayFigure, "id" | "modelPath" | "sourceKind" | "animations">;
  /** Uniform scale of the figure group. */
  figureScale: number;
  modelOffsetY: number;
  /** The effective display configuration. */
  config: DisplayConfig;
}

export function FigureModel({ figure, figureScale, modelOffsetY, config }: FigureModelProps) {
  const loadNonce = useSettingsStore((state) => state.modelLoadNonce);
  const url = useFigureModelUrl(figure, loadNonce);
  if (url === null) return null;
  return (
    <LoadedFigure
      url={withLoadNonce(url, loadNonce)}
      loadNonce={loadNonce}
      figure={figure}
      figureScale={figureScale}
      modelOffsetY={modelOffsetY}
      config={config}
    />
  );
}

interface LoadedFigureProps extends FigureModelProps {
  url: string;
  loadNonce: number;
}

function LoadedFigure({ url, loadNonce, figure, figureScale, modelOffsetY, config }: LoadedFigureProps) {
  const gltf = useGltf(url, loadNonce);
  const group = useRef<Group>(null);
  const invalidate = useThree((state) => state.invalidate);

  // Only the size and the material fields change the prepared copy (config counts through
  // materialKey); offsets are applied while placing.
  const materialKey = preparationKey(config);
  const prepared = useMemo(() => prepareFigureModel(deepCopy(gltf.scene), config), [gltf.scene, materialKey]);

  useFigureFileHeld(url, gltf);
  useFigureClips(prepared.object, gltf.animations, figure, null);

  useEffect(() => {
    cancelMaterialDisposal(prepared.object);
    invalidate(SETTLE_FRAMES);
    return () => scheduleMaterialDisposal(prepared.object);
  }, [prepared, invalidate]);

  const { horizontalOffsetX, verticalOffset, depthOffsetZ } = displayConfigValues(config);
  const standingY = modelOffsetY + verticalOffset + BASE_TOP_Y + STANDING_CLEARANCE;

  // While an interaction runs the figure keeps the position of its last update. While the bob moves
  // the drawn picture, the figure stands at the bottom of its bob and says how far the picture lifts.
  useFrame(({ clock, camera, size }) => {
    if (!firstFigureMarked) {
      firstFigureMarked = true;
      performance.mark(FIRST_FIGURE_MARK);
    }
    if (group.current === null || useSettingsStore.getState().isInteracting) return;
    const onPicture = useSceneMotion.getState().bobOnPicture;
    group.current.position.set(horizontalOffsetX, standingY + (onPicture ? 0 : idleBobAt(clock.elapsedTime)), depthOffsetZ);
    if (onPicture) {
      const heightPixels = bobHeightPixels(group.current, group.current.position, camera, size.height);
      setPictureBob({ heightPixels, clockStartMs: clock.startTime });
    }
  });

  return (
    <group
      ref={group}
      position={[horizontalOffsetX, standingY, depthOffsetZ]}
      scale={figureScale}
      userData={{ [FIT_BOUNDS_KEY]: prepared.bounds }}
      onClick={pickFigure}
    >
      <primitive object={prepared.object} />
    </group>
  );
}
