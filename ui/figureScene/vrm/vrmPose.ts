// Puts a VRM avatar in a pose of its normalized humanoid bones (see vrmRestPose); the avatar's own
// bones follow at its next update.

import type { VRM, VRMHumanBoneName } from "@pixiv/three-vrm";
import { vrmRestPose, type PoseInput } from "./logic";

export function applyVrmPose(vrm: VRM, input: PoseInput): void {
  for (const [bone, [x, y, z]] of Object.entries(vrmRestPose(input))) {
    vrm.humanoid.getNormalizedBoneNode(bone as VRMHumanBoneName)?.rotation.set(x, y, z);
  }
}
