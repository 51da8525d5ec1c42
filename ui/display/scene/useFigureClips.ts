// Gives a staged figure its animation: the idle clip from the start, and a reaction each time an
// interaction starts. A figure without a reaction clip ends the interaction at once, so the idle
// bob resumes without waiting for the interaction's safety timer. In the showcase every figure
// reacts, and each returns to its idle clip when its own reaction ends.

import { useFrame } from "@react-three/fiber";
import { useEffect, useRef } from "react";
import type { AnimationClip, Object3D } from "three";
import { FigureClipPlayer } from "./figureClipPlayer";
import type { DisplayFigure } from "../../catalogue";
import { useSettingsStore } from "../../state";
import { chooseFigureClips } from "../logic";

export function useFigureClips(
  object: Object3D,
  clips: readonly AnimationClip[],
  figure: Pick<DisplayFigure, "sourceKind" | "animations">,
): void {
  const player = useRef<FigureClipPlayer | null>(null);
  const { idle, react } = chooseFigureClips(figure, clips.map((clip) => clip.name));

  useEffect(() => {
    const endInteraction = () => useSettingsStore.getState().setInteracting(false);
    const clipPlayer = new FigureClipPlayer(object, clips, { idle, react }, endInteraction);
    clipPlayer.startIdle();
    player.current = clipPlayer;
    const stopFollowing = useSettingsStore.subscribe((state, previous) => {
      if (state.isInteracting && !previous.isInteracting && !clipPlayer.react()) endInteraction();
    });
    return () => {
      stopFollowing();
      clipPlayer.dispose();
      player.current = null;
    };
  }, [object, clips, idle, react]);

  useFrame((_, delta) => player.current?.update(delta));
}
