// Draws the display scene only when it changes. Every drawn frame asks for the next while something
// moves under the user's hand; auto-rotation, the effects and the bases' decorations are drawn at the
// frame budget's rate; a change of the settings or of the view is drawn with a few frames after it (a
// fit measures on those). At rest the figures' idle bob moves the drawn picture (usePictureBob), so the
// scene is not drawn at all; out of sight the canvas does not draw either (DisplayScene stops it).

import { useFrame, useThree } from "@react-three/fiber";
import { useEffect, useRef } from "react";
import { demandedMotion, SETTLE_FRAMES, useSceneMotion } from "../../figureScene/sceneMotion";
import { sceneFrames } from "../frames/sceneFrames";
import { useDisplayView } from "../interaction/viewStore";
import { bobMovesPicture, framePlan, type FramePlan } from "../../figureScene/logic";
import { useSettingsStore } from "../../state";

/**
 * A capped frame is asked for this long before it is due, so that it lands on the due screen refresh
 * (a frame is drawn at the refresh after it is asked for); where refreshes are not paced the rate may
 * exceed the cap by this share of a frame.
 */
const REFRESH_SLACK_MS = 4;

export function FrameDriver({ inSight }: { inSight: boolean }) {
  const invalidate = useThree((state) => state.invalidate);
  const width = useThree((state) => state.size.width);
  const height = useThree((state) => state.size.height);
  const budget = useSettingsStore((state) => state.displayFrameBudget);
  const interacting = useSettingsStore((state) => state.isInteracting);
  const demanded = useSceneMotion(demandedMotion);
  const motion = interacting ? "direct" : demanded;
  const plan = framePlan(inSight, motion, budget);
  const planRef = useRef<FramePlan>(plan);
  planRef.current = plan;
  const pending = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const bobOnPicture = bobMovesPicture(inSight, motion);

  // A new plan starts at once; a frame also shows the figures without their bob when the picture takes it.
  useEffect(() => {
    clearTimeout(pending.current);
    if (inSight) invalidate();
    return () => clearTimeout(pending.current);
  }, [plan.kind, plan.kind === "capped" ? plan.framesPerSecond : 0, inSight, invalidate]);

  useEffect(() => {
    useSceneMotion.setState({ bobOnPicture });
    return () => useSceneMotion.setState({ bobOnPicture: false });
  }, [bobOnPicture]);

  // Any change of the settings or the view, and a new window size.
  useEffect(() => {
    const settle = () => invalidate(SETTLE_FRAMES);
    const stopSettings = useSettingsStore.subscribe(settle);
    const stopView = useDisplayView.subscribe(settle);
    return () => {
      stopSettings();
      stopView();
    };
  }, [invalidate]);
  useEffect(() => {
    invalidate(SETTLE_FRAMES);
  }, [width, height, invalidate]);

  useFrame(() => {
    sceneFrames.drawn += 1;
    const current = planRef.current;
    if (current.kind === "every-frame") {
      invalidate();
    } else if (current.kind === "capped") {
      clearTimeout(pending.current);
      pending.current = setTimeout(() => invalidate(), 1000 / current.framesPerSecond - REFRESH_SLACK_MS);
    }
  });

  return null;
}
