// The three.js side of a VRM avatar's life on the stage (the rules are in figureScene/vrm/logic):
// each drawn frame it poses the avatar (lowered arms, breath, head turn), shuts or opens its eyes,
// aims its eyes and updates its springs and constraints; between frames it tells, without drawing,
// whether the picture changed enough to draw, so a resting avatar costs only the frames that show
// something.

import type { VRM, VRMHumanBoneName, VRMSpringBoneJoint } from "@pixiv/three-vrm";
import { Object3D, Quaternion, Vector3, type Camera } from "three";
import { authoredSpringsOf, type AuthoredSprings } from "../../figureScene/vrm/authoredSprings";
import { applyVrmPose } from "../../figureScene/vrm/vrmPose";
import {
  blinkSchedule,
  breathAt,
  breathSwing,
  breathWorthDrawing,
  easeHeadTurn,
  figureSeed,
  HEAD_AHEAD,
  headArrived,
  headTurnToward,
  jointSwingPixels,
  SPRING_MAX_STEP_S,
  springsSettled,
  springSwayPixels,
  stillFramesAfter,
  type BlinkSchedule,
  type HeadTurn,
} from "../../figureScene/vrm/logic";

export interface CanvasSize {
  width: number;
  height: number;
}

/** What a drawn frame left moving, for which more frames are wanted. */
export interface LifeMotion {
  springs: boolean;
  head: boolean;
}

const scratch = { a: new Vector3(), b: new Vector3(), c: new Vector3() };

/** The life that has taken over each avatar; only it gives the avatar back. */
const attachedLives = new WeakMap<VRM, AvatarLife>();

function bonePosition(vrm: VRM, bone: VRMHumanBoneName, target: Vector3): Vector3 | null {
  const node = vrm.humanoid.getRawBoneNode(bone);
  return node === null ? null : node.getWorldPosition(target);
}

function distanceBetweenBones(vrm: VRM, from: VRMHumanBoneName, to: VRMHumanBoneName): number {
  const a = bonePosition(vrm, from, scratch.a);
  const b = bonePosition(vrm, to, scratch.b);
  return a === null || b === null ? 0 : a.distanceTo(b);
}

/** CSS pixels per world unit across the screen at `point`. */
function pixelsPerUnit(point: Vector3, camera: Camera, size: CanvasSize): number {
  const across = scratch.c.set(1, 0, 0).applyQuaternion(camera.quaternion).add(point).project(camera);
  const at = scratch.a.copy(point).project(camera);
  return Math.hypot(((across.x - at.x) * size.width) / 2, ((across.y - at.y) * size.height) / 2);
}

export class AvatarLife {
  private readonly blinks: BlinkSchedule;
  private readonly breathPhase: number;
  private readonly flipped: boolean;
  private readonly lookTarget = new Object3D();
  /**
   * The springs' frame of reference: it goes where the figure stands, so that the idle bob and a new
   * place on the stage do not swing them (a turn of the figure still does), and moves by `sway` more
   * to make them feel a move of the window.
   */
  private readonly springCenter = new Object3D();
  private readonly sway = new Vector3();
  private readonly joints: VRMSpringBoneJoint[];
  private readonly lastJointTurns: Quaternion[];
  private readonly authored: AuthoredSprings;
  private drawnBreath = 0;
  private drawnShut = false;
  private swingPixels = 0;
  private unitsPerPixel = 0;
  private head: HeadTurn = HEAD_AHEAD;
  private stillFrames = 0;

  constructor(
    private readonly vrm: VRM,
    figureId: string,
    startSeconds: number,
  ) {
    const seed = figureSeed(figureId);
    this.blinks = blinkSchedule(seed, startSeconds);
    this.breathPhase = ((seed % 997) / 997) * 2 * Math.PI;
    this.flipped = vrm.meta.metaVersion === "0";
    this.joints = [...(vrm.springBoneManager?.joints ?? [])];
    this.lastJointTurns = this.joints.map((joint) => joint.bone.quaternion.clone());
    this.authored = authoredSpringsOf(vrm);
  }

  /**
   * Takes over the avatar's eyes and springs until the returned function gives them back. A life that
   * took over the avatar after this one keeps it.
   */
  attach(): () => void {
    const vrm = this.vrm;
    attachedLives.set(vrm, this);
    if (vrm.lookAt) vrm.lookAt.target = this.lookTarget;
    this.placeSpringCenter();
    for (const joint of this.joints) joint.center = this.springCenter;
    // The joints keep their ends in the center's frame: they start again from rest in the new one.
    vrm.springBoneManager?.reset();
    this.scaleSprings();
    return () => {
      if (attachedLives.get(vrm) !== this) return;
      attachedLives.delete(vrm);
      for (const joint of this.joints) joint.center = null;
      this.scaleSprings(1);
      vrm.springBoneManager?.reset();
      if (vrm.lookAt?.target === this.lookTarget) vrm.lookAt.target = null;
      vrm.expressionManager?.setValue("blink", 0);
    };
  }

  private breath(seconds: number, idlePlaying: boolean): number {
    return idlePlaying ? 0 : breathAt(seconds, this.breathPhase);
  }

  private eyesShut(seconds: number): boolean {
    const blink = this.blinks.blinkAround(seconds);
    return seconds >= blink.start && seconds < blink.end;
  }

  /** Whether the breath or a blink changed the picture since the last drawn frame. */
  wantsFrame(seconds: number, idlePlaying: boolean): boolean {
    if (this.eyesShut(seconds) !== this.drawnShut) return true;
    return breathWorthDrawing(this.drawnBreath, this.breath(seconds, idlePlaying), this.swingPixels);
  }

  /** Seconds until the eyes next shut or open. */
  secondsToBlinkEdge(seconds: number): number {
    const blink = this.blinks.blinkAround(seconds);
    return Math.max(0, (seconds < blink.start ? blink.start : blink.end) - seconds);
  }

  /** Makes the springs swing as after a move of the figure by `dx`, `dy` CSS pixels on the screen. */
  swayAfterWindowMove(dx: number, dy: number, camera: Camera): void {
    if (this.unitsPerPixel === 0) return;
    const sway = springSwayPixels(dx, dy);
    // The springs keep their tails in the center's frame: moving it drags the tails, as the figure's
    // own move the other way would leave them behind.
    const right = scratch.a.set(1, 0, 0).applyQuaternion(camera.quaternion).multiplyScalar(-sway.x * this.unitsPerPixel);
    const up = scratch.b.set(0, 1, 0).applyQuaternion(camera.quaternion).multiplyScalar(sway.y * this.unitsPerPixel);
    this.sway.add(right).add(up);
    this.stillFrames = 0;
  }

  /** Draws the avatar's state at `seconds`; `pointerWorld` is where the eyes look, the camera when null. */
  frame(seconds: number, delta: number, idlePlaying: boolean, pointerWorld: Vector3 | null, camera: Camera, size: CanvasSize): LifeMotion {
    const vrm = this.vrm;
    this.lookTarget.position.copy(pointerWorld ?? camera.getWorldPosition(scratch.a));
    this.lookTarget.updateMatrixWorld();
    const goal = this.headGoal();
    this.head = easeHeadTurn(this.head, goal, delta);
    const breath = this.breath(seconds, idlePlaying);
    if (!idlePlaying) applyVrmPose(vrm, { breath, headYaw: this.head.yaw, headPitch: this.head.pitch, flipped: this.flipped });
    const shut = this.eyesShut(seconds);
    vrm.expressionManager?.setValue("blink", shut ? 1 : 0);
    this.scaleSprings();
    this.placeSpringCenter();
    vrm.update(Math.min(delta, SPRING_MAX_STEP_S));

    this.drawnBreath = breath;
    this.drawnShut = shut;
    this.measureBreathSwing(camera, size);
    this.stillFrames = stillFramesAfter(this.stillFrames, this.largestJointSwingPixels());
    const springsMoving = !springsSettled(this.stillFrames);
    if (!springsMoving) this.giveBackSway();
    return { springs: springsMoving, head: !headArrived(this.head, goal) };
  }

  /**
   * Once the springs have settled after window moves, their center goes back where the figure stands
   * and they start again from rest, where they had come to: the sway does not grow with every move.
   */
  private giveBackSway(): void {
    if (this.sway.lengthSq() === 0) return;
    this.sway.set(0, 0, 0);
    this.placeSpringCenter();
    this.vrm.springBoneManager?.reset();
  }

  /** Counts the springs as moving again, e.g. after a drag of the figure. */
  stirSprings(): void {
    this.stillFrames = 0;
  }

  /**
   * The springs simulate in world units as if the avatar were at its own size (their radii, stiffness
   * and gravity are lengths): a figure scaled to the stage takes them scaled alike, or its hair would
   * pass through a shrunk head or flare off a grown one. Given back, they are as authored again.
   */
  private scaleSprings(scale = this.vrm.scene.getWorldScale(scratch.a).x): void {
    if (!(scale > 0)) return;
    this.joints.forEach((joint, i) => {
      const authored = this.authored.joints[i]!;
      joint.settings.hitRadius = authored.hitRadius * scale;
      joint.settings.stiffness = authored.stiffness * scale;
      joint.settings.gravityPower = authored.gravityPower * scale;
    });
    for (const { shape, radius } of this.authored.colliderRadii) shape.radius = radius * scale;
  }

  private placeSpringCenter(): void {
    const figure = this.vrm.scene.parent ?? this.vrm.scene;
    figure.getWorldPosition(this.springCenter.position).add(this.sway);
    this.springCenter.updateMatrixWorld();
  }

  private headGoal(): HeadTurn {
    const head = bonePosition(this.vrm, "head", scratch.a);
    if (head === null) return HEAD_AHEAD;
    const toLocal = scratch.c.copy(this.lookTarget.position);
    this.vrm.scene.worldToLocal(toLocal);
    this.vrm.scene.worldToLocal(head);
    toLocal.sub(head);
    // A VRM 0.x avatar faces -Z in its own frame (its scene is turned to face the user).
    const sign = this.flipped ? -1 : 1;
    return headTurnToward(sign * toLocal.x, toLocal.y, sign * toLocal.z);
  }

  private measureBreathSwing(camera: Camera, size: CanvasSize): void {
    const head = bonePosition(this.vrm, "head", new Vector3());
    if (head === null) return;
    const perUnit = pixelsPerUnit(head, camera, size);
    this.unitsPerPixel = perUnit > 0 ? 1 / perUnit : 0;
    const swing = breathSwing(distanceBetweenBones(this.vrm, "chest", "neck"), distanceBetweenBones(this.vrm, "leftShoulder", "leftUpperArm"));
    this.swingPixels = swing * perUnit;
  }

  private largestJointSwingPixels(): number {
    const perUnit = this.unitsPerPixel > 0 ? 1 / this.unitsPerPixel : 0;
    let largest = 0;
    this.joints.forEach((joint, i) => {
      const last = this.lastJointTurns[i]!;
      const from = joint.bone.getWorldPosition(scratch.a);
      const length = joint.child === null ? 0 : joint.child.getWorldPosition(scratch.b).distanceTo(from);
      largest = Math.max(largest, jointSwingPixels(last.angleTo(joint.bone.quaternion), length * perUnit));
      last.copy(joint.bone.quaternion);
    });
    return largest;
  }
}
