// Scales the staged figure and its base so that they fit the window at every quarter turn. The
// stage is measured on two warm-up frames after a reset and then every 30th frame; the scale is
// recomputed only when the measured box has really moved. The fit is taken from the camera's
// default distance, so a refit (a new window size, a tilted figure) keeps the user's zoom; a view
// whose camera rests elsewhere says where.

import { useFrame, useThree } from "@react-three/fiber";
import { useLayoutEffect, useMemo, useRef, type ReactNode } from "react";
import { PerspectiveCamera, type Group } from "three";
import { DEFAULT_CAMERA_DISTANCE, placeCamera } from "./SceneCamera";
import { collectFitBounds, computeFitScale, countFitFrame, fitBoxMoved, freshFitProgress, type FitProgress } from "./logic";

export interface DisplayFitProps {
  enabled: boolean;
  /** A change starts the fit afresh. */
  fitKey: string;
  /** Scaled with the stage but not measured (the ambient effects). */
  decorations?: ReactNode;
  /** Moves the camera the fit is judged from (a copy of the scene's) to its resting place. */
  placeFitCamera?: (camera: PerspectiveCamera) => void;
  children: ReactNode;
}

function placeAtDefaultDistance(camera: PerspectiveCamera): void {
  placeCamera(camera, DEFAULT_CAMERA_DISTANCE);
}

export function DisplayFit({ enabled, fitKey, decorations, placeFitCamera = placeAtDefaultDistance, children }: DisplayFitProps) {
  const fitGroup = useRef<Group>(null);
  const measured = useRef<Group>(null);
  const progress = useRef<FitProgress>(freshFitProgress());
  const fitCamera = useMemo(() => new PerspectiveCamera(), []);
  const width = useThree((state) => state.size.width);
  const height = useThree((state) => state.size.height);

  useLayoutEffect(() => {
    progress.current = freshFitProgress();
    fitGroup.current?.scale.setScalar(1);
  }, [enabled, fitKey, width, height]);

  useFrame(({ camera }) => {
    const group = fitGroup.current;
    const stage = measured.current;
    if (!enabled || group === null || stage === null) return;
    const state = progress.current;
    if (!countFitFrame(state)) return;
    if (!("isPerspectiveCamera" in camera && camera.isPerspectiveCamera === true)) return;

    const box = collectFitBounds(stage, group);
    if (box.isEmpty()) return;
    if (!fitBoxMoved(state.box, box)) return;
    const parent = group.parent;
    if (parent === null) return;
    parent.updateWorldMatrix(true, false);
    fitCamera.copy(camera as PerspectiveCamera);
    placeFitCamera(fitCamera);
    group.scale.setScalar(computeFitScale(box, fitCamera, parent.matrixWorld));
    state.box = box;
  });

  return (
    <group ref={fitGroup}>
      <group ref={measured}>{children}</group>
      {decorations}
    </group>
  );
}
