// Scales the staged figure and its base so that they fit the window at every quarter turn. The
// stage is measured on two warm-up frames after a reset and then every 30th frame; the scale is
// recomputed only when the measured box has really moved.

import { useFrame, useThree } from "@react-three/fiber";
import { useLayoutEffect, useRef, type ReactNode } from "react";
import type { Box3, Group } from "three";
import { collectFitBounds, computeFitScale } from "../logic";

const WARM_UP_FRAMES = 2;
const MEASURE_EVERY = 30;
/** Both corners of the box must move farther than this for a new fit. */
const BOX_TOLERANCE = 0.025;

export interface DisplayFitProps {
  enabled: boolean;
  /** A change starts the fit afresh. */
  fitKey: string;
  /** Scaled with the stage but not measured (the ambient effects). */
  decorations?: ReactNode;
  children: ReactNode;
}

interface FitProgress {
  frames: number;
  box: Box3 | null;
}

export function DisplayFit({ enabled, fitKey, decorations, children }: DisplayFitProps) {
  const fitGroup = useRef<Group>(null);
  const measured = useRef<Group>(null);
  const progress = useRef<FitProgress>({ frames: 0, box: null });
  const width = useThree((state) => state.size.width);
  const height = useThree((state) => state.size.height);

  useLayoutEffect(() => {
    progress.current = { frames: 0, box: null };
    fitGroup.current?.scale.setScalar(1);
  }, [enabled, fitKey, width, height]);

  useFrame(({ camera }) => {
    const group = fitGroup.current;
    const stage = measured.current;
    if (!enabled || group === null || stage === null) return;
    const state = progress.current;
    state.frames += 1;
    if (state.frames > WARM_UP_FRAMES && state.frames % MEASURE_EVERY !== 0) return;
    if (!("isPerspectiveCamera" in camera && camera.isPerspectiveCamera === true)) return;

    const box = collectFitBounds(stage, group);
    if (box.isEmpty()) return;
    const previous = state.box;
    if (previous !== null && previous.min.distanceTo(box.min) <= BOX_TOLERANCE && previous.max.distanceTo(box.max) <= BOX_TOLERANCE) return;
    const parent = group.parent;
    if (parent === null) return;
    parent.updateWorldMatrix(true, false);
    group.scale.setScalar(computeFitScale(box, camera, parent.matrixWorld));
    state.box = box;
  });

  return (
    <group ref={fitGroup}>
      <group ref={measured}>{children}</group>
      {decorations}
    </group>
  );
}
