// Gives a staged figure its animation: the idle clip from the start, and a reaction each time an
// interaction starts (see figureReactions). In the showcase each figure returns to its idle clip
// when its own reaction ends.

import { useFrame } from "@react-three/fiber";
import { useEffect, useRef } from "react";
import type { AnimationClip, Object3D } from "three";
import { FigureClipPlayer } from "./figureClipPlayer";
import { followInteractions, reactionPlayed } from "./figureReactions";
import { useMotionDemand } from "../../figureScene/sceneMotion";
import type { DisplayFigure } from "../../catalogue";
import { chooseFigureClips } from "../logic";

export function useFigureClips(
  object: Object3D,
  clips: readonly AnimationClip[],
  figure: Pick<DisplayFigure, "sourceKind" | "animations">,
): void {
  const player = useRef<FigureClipPlayer | null>(null);
  const { idle, react } = chooseFigureClips(figure, clips.map((clip) => clip.name));
  // A figure's own idle clip moves it all the time; a reaction runs within the interaction.
  useMotionDemand(clips.some((clip) => clip.name === idle) ? "ambient" : null);

  useEffect(() => {
    const clipPlayer = new FigureClipPlayer(object, clips, { idle, react }, reactionPlayed);
    clipPlayer.startIdle();
    player.current = clipPlayer;
    const stopFollowing = followInteractions(clipPlayer);
    return () => {
      stopFollowing();
      clipPlayer.dispose();
      player.current = null;
    };
  }, [object, clips, idle, react]);

  useFrame((_, delta) => player.current?.update(delta));
}
