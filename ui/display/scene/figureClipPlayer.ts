// Plays a figure's animation clips on its prepared copy: the idle clip loops; a reaction fades the
// idle clip out, plays the reaction clip once and holds its last frame, then fades back to idle.
// Motions retargeted onto a VRM avatar name its normalized humanoid bones, which live in the
// avatar's own scene, so their actions bind there while the figure's own clips bind to its copy.
// An avatar file's own clips turn its raw bones, which the avatar's update would set from its
// normalized bones again: while one of them shows, that copying waits.

import type { VRM } from "@pixiv/three-vrm";
import { AnimationMixer, LoopOnce, type AnimationAction, type AnimationClip, type Object3D } from "three";
import { motionIdOf, type FigureClipNames } from "../logic";

/** Clips and the object their tracks' names are found under. */
export interface ClipSource {
  root: Object3D;
  clips: readonly AnimationClip[];
}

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
  /** The actions of the file's own clips (not of added motions). */
  private readonly ownActions: AnimationAction[];
  private reactionPlaying = false;

  /**
   * `motions` holds the retargeted motions, each clip named by its motion reference.
   * `onReactionEnd` runs when the reaction clip has played to its end. `avatar` is the figure's VRM,
   * null for a plain figure.
   */
  constructor(
    private readonly own: ClipSource,
    private readonly motions: ClipSource | null,
    names: FigureClipNames,
    private readonly onReactionEnd: () => void,
    private readonly avatar: VRM | null = null,
  ) {
    this.mixer = new AnimationMixer(own.root);
    const idle = this.sourceOf(names.idle);
    const reaction = this.sourceOf(names.react);
    this.idle = idle === null ? null : this.mixer.clipAction(idle.clip, idle.root);
    // One clip may serve as both; the reaction then needs an action of its own.
    this.reaction =
      reaction === null
        ? null
        : this.mixer.clipAction(reaction.clip === idle?.clip ? reaction.clip.clone() : reaction.clip, reaction.root);
    this.reaction?.setLoop(LoopOnce, 1);
    if (this.reaction !== null) this.reaction.clampWhenFinished = true;
    this.mixer.addEventListener("finished", this.finished);
    const isOwn = (name: string | undefined) => name !== undefined && motionIdOf(name) === undefined;
    this.ownActions = [
      ...(isOwn(names.idle) && this.idle !== null ? [this.idle] : []),
      ...(isOwn(names.react) && this.reaction !== null ? [this.reaction] : []),
    ];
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

  /** True from the start of a reaction until its held last frame has faded out. */
  get reactionShown(): boolean {
    return this.reactionPlaying || (this.reaction?.getEffectiveWeight() ?? 0) > 0;
  }

  /** Advances the clips by `delta` seconds. */
  update(delta: number): void {
    this.mixer.update(delta);
    if (this.avatar !== null) this.avatar.humanoid.autoUpdateHumanBones = !this.ownClipShown;
  }

  /** Whether one of the file's own clips moves the figure now (fading in or out counts). */
  private get ownClipShown(): boolean {
    return this.ownActions.some((action) => action.isRunning() && action.getEffectiveWeight() > 0);
  }

  dispose(): void {
    if (this.avatar !== null) this.avatar.humanoid.autoUpdateHumanBones = true;
    this.mixer.removeEventListener("finished", this.finished);
    this.mixer.stopAllAction();
    this.mixer.uncacheRoot(this.own.root);
    if (this.motions !== null) this.mixer.uncacheRoot(this.motions.root);
  }

  private sourceOf(name: string | undefined): { clip: AnimationClip; root: Object3D } | null {
    if (name === undefined) return null;
    const source = motionIdOf(name) === undefined ? this.own : this.motions;
    const clip = source?.clips.find((candidate) => candidate.name === name);
    return source === null || clip === undefined ? null : { clip, root: source.root };
  }

  private readonly finished = (event: { action: AnimationAction }): void => {
    if (event.action !== this.reaction) return;
    this.reactionPlaying = false;
    this.reaction.fadeOut(REACTION_FADE_OUT);
    this.startIdle();
    this.onReactionEnd();
  };
}
