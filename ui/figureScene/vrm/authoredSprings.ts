// An avatar's springs as its file authored them, for an avatar one world unit per metre. A figure
// scales its avatar's springs with its size; they are always scaled from these, recorded once per
// avatar, so that two figures showing the same avatar one after the other never scale them twice.

import type { VRM, VRMSpringBoneJointSettings } from "@pixiv/three-vrm";

export interface AuthoredSprings {
  joints: readonly Pick<VRMSpringBoneJointSettings, "hitRadius" | "stiffness" | "gravityPower">[];
  /** Each collider shape with a radius, and that radius. */
  colliderRadii: readonly { shape: { radius: number }; radius: number }[];
}

const authored = new WeakMap<VRM, AuthoredSprings>();

/** The avatar's springs as authored: read when first asked, which its load does before any scaling. */
export function authoredSpringsOf(vrm: VRM): AuthoredSprings {
  let springs = authored.get(vrm);
  if (springs === undefined) {
    springs = {
      joints: [...(vrm.springBoneManager?.joints ?? [])].map(({ settings: { hitRadius, stiffness, gravityPower } }) => ({ hitRadius, stiffness, gravityPower })),
      colliderRadii: (vrm.springBoneManager?.colliders ?? []).flatMap(({ shape }) =>
        "radius" in shape && typeof shape.radius === "number" ? [{ shape: shape as { radius: number }, radius: shape.radius }] : [],
      ),
    };
    authored.set(vrm, springs);
  }
  return springs;
}
