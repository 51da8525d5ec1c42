// Plays a figure's animation clips on its prepared copy: the idle clip loops; a reaction fades the
// idle clip out, plays the reaction clip once and holds its last frame, then fades back to idle.

import { AnimationMixer, LoopOnce, type AnimationAction, type AnimationClip, type Object3D } from "three";
import type { FigureClipNames } from "../logic";

/** Seconds. */
const IDLE_FADE_IN = 0.5;
const REACTION_FADE_IN = 0.3;
const IDLE_FADE_OUT_FOR_REACTION = 0.3;
/** The held last frame of the reaction gives way to the idle clip as that fades in. */
const REACTION_FADE_OUT = IDLE_FADE_IN;

export class FigureClipPlayer {
  private readonly mixer: AnimationMixer;
  private readonly idle: AnimationAction | null;
  private readonly reaction: AnimationAction | null;
  private reactionPlaying = false;

  /** `onReactionEnd` runs when the reaction clip has played to its end. */
  constructor(
    private readonly root: Object3D,
    clips: readonly AnimationClip[],
    names: FigureClipNames,
    private readonly onReactionEnd: () => void,
  ) {
    this.mixer = new AnimationMixer(root);
    const idleClip = clips.find((clip) => clip.name === names.idle);
    const reactionClip = clips.find((clip) => clip.name === names.react);
    this.idle = idleClip === undefined ? null : this.mixer.clipAction(idleClip);
    // One clip may serve as both; the reaction then needs an action of its own.
    this.reaction =
      reactionClip === undefined ? null : this.mixer.clipAction(reactionClip === idleClip ? reactionClip.clone() : reactionClip);
    this.reaction?.setLoop(LoopOnce, 1);
    if (this.reaction !== null) this.reaction.clampWhenFinished = true;
    this.mixer.addEventListener("finished", this.finished);
  }

  startIdle(): void {
    this.idle?.reset().fadeIn(IDLE_FADE_IN).play();
  }

  /** Starts the reaction (again, when it plays); false when the figure has no reaction clip. */
  react(): boolean {
    this.idle?.fadeOut(IDLE_FADE_OUT_FOR_REACTION);
    if (this.reaction === null) return false;
    this.reaction.reset().fadeIn(REACTION_FADE_IN).play();
    this.reactionPlaying = true;
    return true;
  }

  /** True from the start of a reaction until it has played to its end. */
  get reacting(): boolean {
    return this.reactionPlaying;
  }

  /** Advances the clips by `delta` seconds. */
  update(delta: number): void {
    this.mixer.update(delta);
  }

  dispose(): void {
    this.mixer.removeEventListener("finished", this.finished);
    this.mixer.stopAllAction();
    this.mixer.uncacheRoot(this.root);
  }

  private readonly finished = (event: { action: AnimationAction }): void => {
    if (event.action !== this.reaction) return;
    this.reactionPlaying = false;
    this.reaction.fadeOut(REACTION_FADE_OUT);
    this.startIdle();
    this.onReactionEnd();
  };
}
