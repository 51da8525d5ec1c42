// The style that moves the drawn picture with the figures' idle bob while the scene rests: a CSS
// animation the compositor runs without the scene being drawn, started in step with the scene's bob.

import { useMemo, type CSSProperties } from "react";
import { useSceneMotion } from "./sceneMotion";
import { pictureBobTiming } from "../logic";
import "./pictureBob.css";

export function usePictureBobStyle(): CSSProperties | undefined {
  const bobOnPicture = useSceneMotion((state) => state.bobOnPicture);
  const clockStartMs = useSceneMotion((state) => state.pictureBob?.clockStartMs);
  const heightPixels = useSceneMotion((state) => state.pictureBob?.heightPixels);
  // Fixed when the picture takes the bob over, so that a new height does not restart the animation.
  const animation = useMemo(() => {
    if (!bobOnPicture || clockStartMs === undefined) return undefined;
    const { durationS, delayS } = pictureBobTiming(performance.now(), clockStartMs);
    return `picture-bob ${durationS}s cubic-bezier(0.37, 0, 0.63, 1) ${delayS}s infinite alternate`;
  }, [bobOnPicture, clockStartMs]);
  if (animation === undefined || heightPixels === undefined) return undefined;
  return { animation, ["--picture-bob-lift" as string]: `${-heightPixels}px` };
}
