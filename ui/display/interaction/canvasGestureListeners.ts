// The canvas's own gestures: Ctrl-drag turns and tilts the figure, Ctrl+Shift-drag moves the
// stage, the wheel resizes the window (with Shift: the camera's distance or the showcase stage's
// scale). Every event reads the stores afresh, so fast events build on what the last one asked
// for rather than on what the last render showed. A drag that starts no gesture is left to the
// window, which moves with it.

import { useDisplayView } from "./viewStore";
import { useSettingsStore } from "../../state";
import {
  gestureForPress,
  gestureStep,
  steppedCameraDistance,
  steppedShowcaseStageScale,
  steppedWindowSize,
  verticalWheelDelta,
  wheelTarget,
  type CanvasGesture,
  type GestureTargets,
} from "../logic";

interface ActiveGesture {
  pointerId: number;
  kind: CanvasGesture;
  x: number;
  y: number;
  /** Unrounded, so slow drags are not lost to the stored offset's two decimals. */
  targets: GestureTargets;
}

function currentTargets(): GestureTargets {
  const { yaw, tilt } = useDisplayView.getState();
  const { stageOffsetX, stageOffsetY } = useSettingsStore.getState();
  return { yaw, tilt, stageX: stageOffsetX, stageY: stageOffsetY };
}

function applyWheelStep(event: WheelEvent): void {
  const settings = useSettingsStore.getState();
  const delta = verticalWheelDelta(event);
  switch (wheelTarget(event.shiftKey, settings.displayMode)) {
    case "showcaseStageScale":
      settings.setShowcaseStageScale(steppedShowcaseStageScale(settings.showcaseStageScale, delta, settings.showcaseStageScaleRange));
      return;
    case "cameraDistance": {
      const view = useDisplayView.getState();
      view.setCameraDistance(steppedCameraDistance(view.cameraDistance, delta));
      return;
    }
    case "windowSize":
      if (settings.displayMode === "showcase") {
        settings.setShowcaseWindowSize(steppedWindowSize(settings.showcaseWindowSize, delta, settings.windowSizeRange));
      } else {
        settings.setSingleWindowSize(steppedWindowSize(settings.singleWindowSize, delta, settings.windowSizeRange));
      }
  }
}

/** Starts listening on the canvas; returns a function that stops. */
export function followCanvasGestures(canvas: HTMLCanvasElement): () => void {
  let gesture: ActiveGesture | null = null;
  canvas.style.cursor = "grab";

  const down = (event: PointerEvent) => {
    const kind = gestureForPress(event, useSettingsStore.getState().displayMode);
    if (kind === null) return;
    gesture = { pointerId: event.pointerId, kind, x: event.clientX, y: event.clientY, targets: currentTargets() };
    canvas.setPointerCapture(event.pointerId);
    canvas.style.cursor = "grabbing";
  };

  const move = (event: PointerEvent) => {
    if (gesture === null || event.pointerId !== gesture.pointerId) return;
    const settings = useSettingsStore.getState();
    const from = gesture.targets;
    const next = gestureStep(gesture.kind, event.shiftKey, event.clientX - gesture.x, event.clientY - gesture.y, from, settings.stageOffsetRange);
    gesture = { ...gesture, x: event.clientX, y: event.clientY, targets: next };
    if (next.stageX !== from.stageX || next.stageY !== from.stageY) settings.setStageOffset(next.stageX, next.stageY);
    if (next.yaw !== from.yaw || next.tilt !== from.tilt) useDisplayView.getState().turn(next.yaw, next.tilt);
  };

  const end = (event: PointerEvent) => {
    if (gesture === null || event.pointerId !== gesture.pointerId) return;
    gesture = null;
    canvas.style.cursor = "grab";
    if (canvas.hasPointerCapture(event.pointerId)) canvas.releasePointerCapture(event.pointerId);
  };

  const wheel = (event: WheelEvent) => {
    event.preventDefault();
    applyWheelStep(event);
  };

  canvas.addEventListener("pointerdown", down);
  canvas.addEventListener("pointermove", move);
  canvas.addEventListener("pointerup", end);
  canvas.addEventListener("pointercancel", end);
  canvas.addEventListener("wheel", wheel, { passive: false });
  return () => {
    canvas.removeEventListener("pointerdown", down);
    canvas.removeEventListener("pointermove", move);
    canvas.removeEventListener("pointerup", end);
    canvas.removeEventListener("pointercancel", end);
    canvas.removeEventListener("wheel", wheel);
  };
}
