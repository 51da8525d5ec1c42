// What moves in the display scene, declared by the parts that move: each mounted part that animates
// on its own (auto-rotation, the effects, a base's decorations, a figure's clips, the loading ring)
// holds a demand while it does. The frame driver draws by the liveliest demand; the figures read from
// here whether their idle bob moves the drawn picture instead of the scene.

import { useEffect, useId } from "react";
import { create } from "zustand";
import { livelierMotion, type SceneMotion } from "./logic";

/** Frames drawn after a change: enough for a fit's warm-up and the frame showing its result. */
export const SETTLE_FRAMES = 4;

export interface PictureBob {
  /** How far the bob lifts the drawn picture at its top, in CSS pixels. */
  heightPixels: number;
  /** The `performance.now()` at which the scene's clock, which the bob follows, started. */
  clockStartMs: number;
}

interface SceneMotionState {
  demands: Readonly<Record<string, SceneMotion>>;
  /** True while the bob moves the drawn picture rather than the figures in the scene. */
  bobOnPicture: boolean;
  /** How the picture moves, as the figures last measured it; null until they have. */
  pictureBob: PictureBob | null;
}

export const useSceneMotion = create<SceneMotionState>()(() => ({ demands: {}, bobOnPicture: false, pictureBob: null }));

/** The liveliest motion any part of the scene asks for. */
export function demandedMotion(state: SceneMotionState): SceneMotion {
  return Object.values(state.demands).reduce<SceneMotion>(livelierMotion, "still");
}

/** Holds `motion` for the caller while it is mounted; null holds nothing. */
export function useMotionDemand(motion: SceneMotion | null): void {
  const holder = useId();
  useEffect(() => {
    if (motion === null) return;
    useSceneMotion.setState((state) => ({ demands: { ...state.demands, [holder]: motion } }));
    return () =>
      useSceneMotion.setState((state) => {
        const demands = { ...state.demands };
        delete demands[holder];
        return { demands };
      });
  }, [holder, motion]);
}

/** The bob of the figure shown, for the picture to take; a change under a twentieth of a pixel is none. */
export function setPictureBob(pictureBob: PictureBob): void {
  const current = useSceneMotion.getState().pictureBob;
  if (current !== null && sameBob(current, pictureBob)) return;
  useSceneMotion.setState({ pictureBob });
}

function sameBob(a: PictureBob, b: PictureBob): boolean {
  return Math.abs(a.heightPixels - b.heightPixels) < 0.05 && a.clockStartMs === b.clockStartMs;
}
