// The pose a VRM avatar stands in, as rotations of its normalized humanoid bones (which start from a
// T-pose facing +Z, the same for every avatar): arms lowered beside the body with a slight elbow bend,
// the chest and shoulders lifted by the breath, the head turned toward what it looks at. A VRM 0.x
// avatar's normalized bones face -Z instead: the same pose is the one turned half round the vertical.

/** How far the upper arms come down from the T-pose, in radians (70°). */
export const ARM_LOWERING = (70 * Math.PI) / 180;
/** How far the forearms bend forward at the elbow (12°). */
export const ELBOW_BEND = (12 * Math.PI) / 180;
/**
 * Chest pitch and shoulder lift at the top of a breath, in radians. The neck turns back by the chest's
 * pitch and the upper arms by the shoulders' lift, so the head and the arms keep their bearing and only
 * the chest and the shoulders move: the breath shows where it is, without swinging the big head or the
 * hands, and costs the frames of that small motion only.
 */
export const BREATH_CHEST_PITCH = 0.012;
export const BREATH_SHOULDER_LIFT = 0.035;

/** Euler XYZ angles, in radians, of one normalized bone. */
export type BoneRotation = readonly [x: number, y: number, z: number];

export interface PoseInput {
  /** The breath from -1 (out) to 1 (in). */
  breath: number;
  /** The head's turn toward the left of the avatar (radians, about +Y) and its nod down (about +X). */
  headYaw: number;
  headPitch: number;
  /** True for a VRM 0.x avatar. */
  flipped: boolean;
}

export function neutralPoseInput(flipped: boolean): PoseInput {
  return { breath: 0, headYaw: 0, headPitch: 0, flipped };
}

/** The normalized bones' rotations; a bone the avatar lacks is simply left out when applied. */
export function vrmRestPose({ breath, headYaw, headPitch, flipped }: PoseInput): Readonly<Record<string, BoneRotation>> {
  const pose = facingPose(breath, headYaw, headPitch);
  if (!flipped) return pose;
  // Turning a rotation half round Y negates its X and Z parts.
  return Object.fromEntries(Object.entries(pose).map(([bone, [x, y, z]]) => [bone, [-x, y, -z] as const]));
}

function facingPose(breath: number, headYaw: number, headPitch: number): Record<string, BoneRotation> {
  const shoulder = breath * BREATH_SHOULDER_LIFT;
  const chest = -breath * BREATH_CHEST_PITCH;
  return {
    // The left arm points along +X: a turn about -Z brings it down; the right arm mirrors it.
    leftUpperArm: [0, 0, -ARM_LOWERING - shoulder],
    rightUpperArm: [0, 0, ARM_LOWERING + shoulder],
    // About Y the forearm swings toward +Z, in front of the body.
    leftLowerArm: [0, -ELBOW_BEND, 0],
    rightLowerArm: [0, ELBOW_BEND, 0],
    leftShoulder: [0, 0, shoulder],
    rightShoulder: [0, 0, -shoulder],
    chest: [chest, 0, 0],
    neck: [-chest, 0, 0],
    head: [headPitch, headYaw, 0],
  };
}
