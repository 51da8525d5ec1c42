// When the display case draws its scene. Nothing is drawn while the window is out of sight. A gesture,
// a drag, the interaction, a fit or a change just made is drawn every frame; auto-rotation, the effects,
// the bases' decorations and a figure's own clips at the rate the frame budget allows; and a stage where
// nothing moves but the idle bob is not redrawn at all: the bob then moves the drawn picture instead.

import type { DisplayFrameBudget } from "../../state";

/** The liveliest motion in the scene: "direct" outranks "ambient", which outranks "still". */
export type SceneMotion = "still" | "ambient" | "direct";

export type FramePlan =
  | { readonly kind: "none" }
  | { readonly kind: "every-frame" }
  | { readonly kind: "capped"; readonly framesPerSecond: number };

const MOTION_RANK: Record<SceneMotion, number> = { still: 0, ambient: 1, direct: 2 };

/** Frames per second for ambient motion under each budget; null: every frame. */
export const AMBIENT_FRAME_RATES: Readonly<Record<DisplayFrameBudget, number | null>> = {
  smooth: null,
  balanced: 30,
  saver: 15,
};

export function livelierMotion(a: SceneMotion, b: SceneMotion): SceneMotion {
  return MOTION_RANK[a] >= MOTION_RANK[b] ? a : b;
}

export function framePlan(inSight: boolean, motion: SceneMotion, budget: DisplayFrameBudget): FramePlan {
  if (!inSight || motion === "still") return { kind: "none" };
  const rate = motion === "direct" ? null : AMBIENT_FRAME_RATES[budget];
  return rate === null ? { kind: "every-frame" } : { kind: "capped", framesPerSecond: rate };
}

/** Whether the idle bob is shown by moving the drawn picture rather than by drawing the scene. */
export function bobMovesPicture(inSight: boolean, motion: SceneMotion): boolean {
  return inSight && motion === "still";
}
