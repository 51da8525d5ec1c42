// A loaded figure on the stage: a prepared copy of a plain figure, or the figure's own VRM avatar
// (which also lives: see VrmLife), made with the effective configuration and stood on its base with
// a gentle idle bob. It plays its animation clips and answers a click on it.

import { useFrame, useThree } from "@react-three/fiber";
import { useEffect, useRef } from "react";
import { Vector3, type Camera, type Group } from "three";
import type { GLTF } from "three/addons/loaders/GLTFLoader.js";
import { pickFigure } from "./figurePick";
import { useFigureClips } from "./useFigureClips";
import { VrmLife } from "./VrmLife";
import { holdShownMaterials, type ShownFigure } from "../../figureScene/prepareShownFigure";
import { useShownFigure } from "../../figureScene/useShownFigure";
import { setPictureBob, SETTLE_FRAMES, useSceneMotion } from "../../figureScene/sceneMotion";
import type { DisplayConfig, DisplayFigure } from "../../catalogue";
import { useSettingsStore } from "../../state";
import { IDLE_BOB_HEIGHT, idleBobAt } from "../logic";
import { BASE_TOP_Y, displayConfigValues, FIT_BOUNDS_KEY, STANDING_CLEARANCE } from "../../figureScene/logic";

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

export interface StagedFigureProps {
  gltf: GLTF;
  figure: Pick<DisplayFigure, "id" | "modelPath" | "sourceKind" | "animations">;
  /** Uniform scale of the figure group. */
  figureScale: number;
  modelOffsetY: number;
  /** The effective display configuration. */
  config: DisplayConfig;
}

export function StagedFigure(props: StagedFigureProps) {
  const prepared = useShownFigure(props.gltf, props.config);
  return prepared === null ? null : <ShownStagedFigure {...props} prepared={prepared} />;
}

function ShownStagedFigure({ gltf, figure, figureScale, modelOffsetY, config, prepared }: StagedFigureProps & { prepared: ShownFigure }) {
  const group = useRef<Group>(null);
  const invalidate = useThree((state) => state.invalidate);

  const { idlePlaying } = useFigureClips(prepared.object, gltf.animations, figure, prepared.vrm);

  useEffect(() => {
    const release = holdShownMaterials(prepared);
    invalidate(SETTLE_FRAMES);
    return release;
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
      {prepared.vrm !== null && <VrmLife vrm={prepared.vrm} figureId={figure.id} idlePlaying={idlePlaying} />}
    </group>
  );
}
