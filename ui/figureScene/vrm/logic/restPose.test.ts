import { Euler, Vector3 } from "three";
import { describe, expect, it } from "vitest";
import { vrmRestPose, type BoneRotation, type PoseInput } from "./restPose";

const AT_REST: PoseInput = { breath: 0, headYaw: 0, headPitch: 0, flipped: false };

function turned(rotation: BoneRotation | undefined, direction: Vector3): Vector3 {
  return direction.clone().applyEuler(new Euler(...rotation!));
}

const degrees = (radians: number) => (radians * 180) / Math.PI;

describe("vrmRestPose", () => {
  it.each([
    ["left", new Vector3(1, 0, 0)],
    ["right", new Vector3(-1, 0, 0)],
  ])("lowers the %s upper arm from the T-pose by 65-75° and bends its elbow forward", (side, tPoseArm) => {
    const pose = vrmRestPose(AT_REST);
    const arm = turned(pose[`${side}UpperArm`], tPoseArm);
    expect(arm.y).toBeLessThan(0);
    expect(degrees(arm.angleTo(tPoseArm))).toBeGreaterThanOrEqual(65);
    expect(degrees(arm.angleTo(tPoseArm))).toBeLessThanOrEqual(75);
    expect(arm.x * tPoseArm.x).toBeGreaterThan(0);
    const forearm = turned(pose[`${side}LowerArm`], tPoseArm);
    expect(forearm.z).toBeGreaterThan(0);
    expect(degrees(forearm.angleTo(tPoseArm))).toBeLessThan(20);
  });

  it("lifts the shoulders and the chest as the breath comes in", () => {
    const out = vrmRestPose({ ...AT_REST, breath: -1 });
    const breathIn = vrmRestPose({ ...AT_REST, breath: 1 });
    const leftHandTip = (pose: typeof out) => turned(pose.leftShoulder, new Vector3(1, 0, 0)).y;
    expect(leftHandTip(breathIn)).toBeGreaterThan(leftHandTip(out));
    expect(turned(breathIn.rightShoulder, new Vector3(-1, 0, 0)).y).toBeGreaterThan(0);
    // The chest leans back a little: the head above it moves toward -Z.
    expect(turned(breathIn.chest, new Vector3(0, 1, 0)).z).toBeLessThan(0);
  });

  it("keeps the head's bearing while the chest pitches", () => {
    for (const breath of [-1, 0.3, 1]) {
      const pose = vrmRestPose({ ...AT_REST, breath });
      expect(turned(pose.chest, turned(pose.neck, new Vector3(0, 0, 1))).distanceTo(new Vector3(0, 0, 1))).toBeLessThan(1e-9);
    }
  });

  it.each([
    ["left", new Vector3(1, 0, 0)],
    ["right", new Vector3(-1, 0, 0)],
  ])("keeps the %s arm hanging as it was while the shoulder rises", (side, tPoseArm) => {
    const hanging = (pose: ReturnType<typeof vrmRestPose>) =>
      turned(pose[`${side}Shoulder`], turned(pose[`${side}UpperArm`], tPoseArm));
    for (const breath of [-1, 0.5, 1]) {
      expect(hanging(vrmRestPose({ ...AT_REST, breath })).distanceTo(hanging(vrmRestPose(AT_REST)))).toBeLessThan(1e-9);
    }
  });

  it("turns the head toward its left for a positive yaw and down for a positive pitch", () => {
    const face = turned(vrmRestPose({ ...AT_REST, headYaw: 0.2, headPitch: 0.1 }).head, new Vector3(0, 0, 1));
    expect(face.x).toBeGreaterThan(0);
    expect(face.y).toBeLessThan(0);
  });

  it("gives a VRM 0.x avatar, whose bones face -Z, the same pose turned half round", () => {
    const facing = vrmRestPose({ ...AT_REST, breath: 0.6, headYaw: 0.15, headPitch: -0.05 });
    const flipped = vrmRestPose({ ...AT_REST, breath: 0.6, headYaw: 0.15, headPitch: -0.05, flipped: true });
    const halfTurn = (v: Vector3) => new Vector3(-v.x, v.y, -v.z);
    for (const bone of Object.keys(facing)) {
      for (const direction of [new Vector3(1, 0, 0), new Vector3(0, 1, 0), new Vector3(0, 0, 1)]) {
        const expected = halfTurn(turned(facing[bone], direction));
        const actual = turned(flipped[bone], halfTurn(direction));
        expect(actual.distanceTo(expected)).toBeLessThan(1e-9);
      }
    }
  });
});
