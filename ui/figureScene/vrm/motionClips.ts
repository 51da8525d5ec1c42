// The VRM Animation motions a user added to a custom figure, read once per load nonce while a figure
// shows them, and turned into clips for one avatar. A motion never suspends the scene: its figure
// stands meanwhile and plays it when it is ready.

import { createVRMAnimationClip, VRMAnimationLoaderPlugin, type VRMAnimation } from "@pixiv/three-vrm-animation";
import type { VRM } from "@pixiv/three-vrm";
import type { AnimationClip } from "three";
import { GLTFLoader } from "three/addons/loaders/GLTFLoader.js";
import { createLookupCache } from "../lookupCache";
import { resolveFigureMotionUrl } from "../motionUrls";

const motionLoader = new GLTFLoader().register((parser) => new VRMAnimationLoaderPlugin(parser));

const motionLookups = createLookupCache<VRMAnimation>();

/** Held in place of a motion when there is none, so each caller holds the same number of keys. */
const NO_MOTION_KEY = "no motion";

const motionLookupKey = (figureId: string, motionId: string, loadNonce: number) => JSON.stringify([figureId, motionId, loadNonce]);

/** Reads a VRM Animation file; rejects when the file holds none. */
export async function loadVrmAnimation(url: string): Promise<VRMAnimation> {
  const gltf = await motionLoader.loadAsync(url);
  const animations = gltf.userData.vrmAnimations as VRMAnimation[] | undefined;
  const animation = animations?.[0];
  if (animation === undefined) throw new Error(`${url} holds no VRM animation`);
  return animation;
}

/** The figure's motion, read for this load nonce; rejects when it cannot be found or read. */
export function lookupFigureMotion(figureId: string, motionId: string, loadNonce: number): Promise<VRMAnimation> {
  return motionLookups.lookup(motionLookupKey(figureId, motionId, loadNonce), async () =>
    loadVrmAnimation(await resolveFigureMotionUrl(figureId, motionId)),
  );
}

/** Keeps the figure's motion (none: nothing) read while the calling component is in the scene. */
export function useFigureMotionHeld(figureId: string, motionId: string | undefined, loadNonce: number): void {
  motionLookups.useHeld(motionId === undefined ? NO_MOTION_KEY : motionLookupKey(figureId, motionId, loadNonce));
}

/**
 * The motion as a clip of `vrm`, named `clipName`. Its tracks move the avatar's normalized humanoid
 * bones (and its expressions and gaze, through the stand-in its load added), all found under
 * `vrm.scene`. It changes nothing of the avatar.
 */
export function retargetMotion(animation: VRMAnimation, vrm: VRM, clipName: string): AnimationClip {
  const clip = createVRMAnimationClip(animation, vrm);
  clip.name = clipName;
  return clip;
}
