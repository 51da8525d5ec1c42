// Gives a staged figure its animation: the idle clip from the start, and a reaction each time an
// interaction starts (see figureReactions). In the showcase each figure returns to its idle clip
// when its own reaction ends. Either may be a motion the user added to a VRM figure; it starts
// once it has been read, the figure standing meanwhile.

import type { VRM } from "@pixiv/three-vrm";
import { useFrame } from "@react-three/fiber";
import { useEffect, useRef, useState } from "react";
import type { AnimationClip, Object3D } from "three";
import { FigureClipPlayer } from "./figureClipPlayer";
import { followInteractions, reactionPlayed } from "./figureReactions";
import { useFigureMotions } from "./useFigureMotions";
import { useMotionDemand } from "../../figureScene/sceneMotion";
import type { DisplayFigure } from "../../catalogue";
import { logger } from "../../shared/logger";
import { useSettingsStore } from "../../state";
import { chooseFigureClips, motionIdOf } from "../logic";

export interface FigureClipsState {
  /**
   * Whether a clip moves the figure now: its idle clip (the model's own or a motion), or a reaction
   * until it has faded out. An avatar's own breathing pose would overwrite the bones they turn.
   */
  idlePlaying: boolean;
}

/**
 * The clips turn an avatar's normalized bones before the avatar's update (VrmLife's, at the default
 * priority) carries them to its own bones in the same frame.
 */
const BEFORE_AVATAR_UPDATE = -1;

/** `vrm` is the figure's avatar, null for a plain glTF figure. */
export function useFigureClips(
  object: Object3D,
  clips: readonly AnimationClip[],
  figure: Pick<DisplayFigure, "id" | "sourceKind" | "animations">,
  vrm: VRM | null,
): FigureClipsState {
  const player = useRef<FigureClipPlayer | null>(null);
  const loadNonce = useSettingsStore((state) => state.modelLoadNonce);
  const motions = useFigureMotions(figure, vrm, loadNonce);
  const { idle, react, fallbacks } = chooseFigureClips(
    figure,
    clips.map((clip) => clip.name),
    motions.states,
  );
  const [reactionShown, setReactionShown] = useState(false);
  // A figure's idle clip moves it all the time; a reaction runs within the interaction, and its held
  // last frame fades out after it.
  useMotionDemand(idle !== undefined || reactionShown ? "ambient" : null);

  const fallbackKey = JSON.stringify(fallbacks);
  useEffect(() => {
    for (const { role, reference } of fallbacks) {
      const motionId = motionIdOf(reference);
      const why = motionId === undefined ? undefined : motions.errors.get(motionId);
      logger.warn(`The ${role} clip "${reference}" of figure ${figure.id} cannot be played; it is chosen by name instead`, ...(why === undefined ? [] : [why]));
    }
    // Once per change of what fell back, not on every render that repeats it.
  }, [fallbackKey, figure.id]);

  useEffect(() => {
    const clipPlayer = new FigureClipPlayer({ root: object, clips }, motions.source, { idle, react }, reactionPlayed, vrm);
    clipPlayer.startIdle();
    player.current = clipPlayer;
    const stopFollowing = followInteractions(clipPlayer);
    return () => {
      stopFollowing();
      clipPlayer.dispose();
      player.current = null;
    };
  }, [object, clips, motions.source, idle, react, vrm]);

  useFrame((_, delta) => {
    if (player.current === null) return;
    player.current.update(delta);
    if (player.current.reactionShown !== reactionShown) setReactionShown(player.current.reactionShown);
  }, BEFORE_AVATAR_UPDATE);
  return { idlePlaying: idle !== undefined || reactionShown };
}
