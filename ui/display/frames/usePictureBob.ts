// Moves the drawn picture with the figures' idle bob while the scene rests: an animation of the canvas
// element, started in step with the scene's bob, which the page runs without the scene being drawn.

import { useEffect, type RefObject } from "react";
import { useSceneMotion } from "../../figureScene/sceneMotion";
import { pictureBobLevels, pictureBobTiming } from "../logic";

export function usePictureBob(target: RefObject<HTMLElement | null>): void {
  const bobOnPicture = useSceneMotion((state) => state.bobOnPicture);
  const clockStartMs = useSceneMotion((state) => state.pictureBob?.clockStartMs);
  // The fit settles the height by fractions of a pixel; only a visible difference starts it afresh.
  const heightPixels = useSceneMotion((state) =>
    state.pictureBob === null ? undefined : Math.round(state.pictureBob.heightPixels * 4) / 4,
  );

  useEffect(() => {
    const element = target.current;
    if (!bobOnPicture || clockStartMs === undefined || heightPixels === undefined || element === null) return;
    const levels = pictureBobLevels(heightPixels);
    if (levels.length === 0) return;
    const { durationS, delayS } = pictureBobTiming(performance.now(), clockStartMs);
    const frames = [...levels, { offset: 1, lift: heightPixels }].map(({ offset, lift }) => ({
      offset,
      transform: `translateY(${-lift}px)`,
      easing: "step-end",
    }));
    const animation = element.animate(frames, {
      duration: durationS * 1000,
      delay: delayS * 1000,
      iterations: Infinity,
      direction: "alternate",
    });
    return () => animation.cancel();
  }, [target, bobOnPicture, clockStartMs, heightPixels]);
}
