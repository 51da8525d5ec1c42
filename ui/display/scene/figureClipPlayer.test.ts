// @vitest-environment jsdom
// A custom figure's GLB with two clips, written and read back with three's own exporter and loader:
// a box whose "Idle" clip stretches it upwards and whose "Jump" clip lifts it once. And the test
// avatar with its waving VRM animation as the end-to-end tests write them, retargeted as the display
// does it.
import type { VRM } from "@pixiv/three-vrm";
import type { VRMAnimation } from "@pixiv/three-vrm-animation";
import {
  AnimationClip,
  BoxGeometry,
  Mesh,
  MeshStandardMaterial,
  NumberKeyframeTrack,
  Object3D,
  Scene,
  Vector3,
  VectorKeyframeTrack,
} from "three";
import { GLTFExporter } from "three/addons/exporters/GLTFExporter.js";
import { GLTFLoader, type GLTF } from "three/addons/loaders/GLTFLoader.js";
import { clone as deepCopy } from "three/addons/utils/SkeletonUtils.js";
import { beforeAll, describe, expect, it, vi } from "vitest";
import { FigureClipPlayer } from "./figureClipPlayer";
import { parsedVrm, parsedVrmAnimation, parsedVrmFile } from "./vrmTestFixtures";
import { retargetMotion } from "../../figureScene/vrm/motionClips";
import { chooseFigureClips, motionReference } from "../logic";

const IDLE_HEIGHT = 1.4;
const JUMP_HEIGHT = 1;

async function boxWithClips(): Promise<ArrayBuffer> {
  const scene = new Scene();
  const box = new Mesh(new BoxGeometry(1, 1, 1), new MeshStandardMaterial());
  box.name = "Box";
  scene.add(box);
  const idle = new AnimationClip("Idle", 2, [new VectorKeyframeTrack("Box.scale", [0, 2], [1, IDLE_HEIGHT, 1, 1, IDLE_HEIGHT, 1])]);
  const jump = new AnimationClip("Jump", 1, [
    new VectorKeyframeTrack("Box.position", [0, 0.5, 1], [0, 0, 0, 0, JUMP_HEIGHT, 0, 0, 0.2, 0]),
  ]);
  // Unused, so the loader has more than the two clips to choose from.
  const spare = new AnimationClip("Walk", 1, [new NumberKeyframeTrack("Box.scale[x]", [0, 1], [1, 1])]);
  return (await new GLTFExporter().parseAsync(scene, { binary: true, animations: [spare, idle, jump] })) as ArrayBuffer;
}

let gltf: GLTF;

beforeAll(async () => {
  const bytes = await boxWithClips();
  gltf = await new Promise<GLTF>((resolve, reject) => new GLTFLoader().parse(bytes, "", resolve, reject));
});

/** Advances in frames of 1/60 s. */
function play(player: FigureClipPlayer, seconds: number): void {
  for (let t = 0; t < seconds; t += 1 / 60) player.update(1 / 60);
}

function stagedFigure(sourceKind: "custom" | "bundled") {
  const root = deepCopy(gltf.scene);
  const box = root.getObjectByName("Box") as Object3D;
  const onEnd = vi.fn();
  const names = chooseFigureClips({ sourceKind, animations: {} }, gltf.animations.map((clip) => clip.name));
  const player = new FigureClipPlayer({ root, clips: gltf.animations }, null, names, onEnd);
  return { box, onEnd, player };
}

describe("a custom figure with clips", () => {
  it("plays its idle clip, its reaction clip once on request, then returns to idle", () => {
    const { box, onEnd, player } = stagedFigure("custom");
    player.startIdle();
    play(player, 1);
    expect(box.scale.y).toBeCloseTo(IDLE_HEIGHT, 5);

    expect(player.react()).toBe(true);
    play(player, 0.5);
    expect(box.position.y).toBeGreaterThan(0.6 * JUMP_HEIGHT);
    expect(onEnd).not.toHaveBeenCalled();

    play(player, 0.55);
    expect(onEnd).toHaveBeenCalledTimes(1);
    play(player, 1);
    expect(box.scale.y).toBeCloseTo(IDLE_HEIGHT, 5);
    expect(box.position.y).toBeCloseTo(0, 5);
    expect(onEnd).toHaveBeenCalledTimes(1);

    // And again on the next click.
    expect(player.react()).toBe(true);
    play(player, 0.5);
    expect(box.position.y).toBeGreaterThan(0.6 * JUMP_HEIGHT);
    player.dispose();
  });

  it("as a catalogue figure naming no clips, the same file stands still and has no reaction", () => {
    const { box, player } = stagedFigure("bundled");
    player.startIdle();
    play(player, 1);
    expect(box.scale.y).toBe(1);
    expect(player.react()).toBe(false);
    player.dispose();
  });
});

describe("a VRM figure whose click plays an added motion", () => {
  const WAVE = motionReference("wave");
  let vrm: VRM;
  let wave: VRMAnimation;

  beforeAll(async () => {
    vrm = await parsedVrm("vrm1");
    wave = await parsedVrmAnimation("vrma-wave");
  });

  /** Frames of 1/60 s as the display runs them: the clips, then the avatar copying its normalized pose. */
  function run(player: FigureClipPlayer, seconds: number): void {
    for (let t = 0; t < seconds; t += 1 / 60) {
      player.update(1 / 60);
      vrm.update(1 / 60);
    }
  }

  const handHeight = (side: "left" | "right") => vrm.humanoid.getRawBoneNode(`${side}Hand`)!.getWorldPosition(new Vector3()).y;

  it("raises the right arm above the shoulders while the wave plays, then lowers it to where it stood", () => {
    // The avatar stands with its arms lowered from the T-pose, as the display poses it.
    vrm.humanoid.getNormalizedBoneNode("rightUpperArm")!.rotation.z = 1.2;
    vrm.humanoid.getNormalizedBoneNode("leftUpperArm")!.rotation.z = -1.2;
    const onEnd = vi.fn();
    const clip = retargetMotion(wave, vrm, WAVE);
    const player = new FigureClipPlayer({ root: vrm.scene, clips: [] }, { root: vrm.scene, clips: [clip] }, { react: WAVE }, onEnd);
    player.startIdle();
    run(player, 0.5);
    const rest = { right: handHeight("right"), left: handHeight("left") };
    const shoulders = vrm.humanoid.getRawBoneNode("rightUpperArm")!.getWorldPosition(new Vector3()).y;
    expect(rest.right).toBeLessThan(shoulders - 0.1);

    expect(player.react()).toBe(true);
    run(player, 1);
    expect(handHeight("right")).toBeGreaterThan(shoulders + 0.05);
    expect(handHeight("left")).toBeCloseTo(rest.left, 5);
    expect(onEnd).not.toHaveBeenCalled();

    run(player, 1.1);
    expect(onEnd).toHaveBeenCalledTimes(1);
    // The avatar's own pose waits until the held last frame has faded out.
    expect(player.reactionShown).toBe(true);
    run(player, 1);
    expect(player.reactionShown).toBe(false);
    expect(handHeight("right")).toBeCloseTo(rest.right, 3);
    player.dispose();
  });
});

describe("a VRM figure whose file has a clip of its own", () => {
  it("moves the avatar's arm by the clip while it plays, and its normalized pose again after", async () => {
    const gltf = await parsedVrmFile("vrm1-with-clip");
    const vrm = gltf.userData.vrm as VRM;
    const run = (player: FigureClipPlayer, seconds: number) => {
      for (let t = 0; t < seconds; t += 1 / 60) {
        player.update(1 / 60);
        vrm.update(1 / 60);
      }
    };
    const rightHand = () => vrm.humanoid.getRawBoneNode("rightHand")!.getWorldPosition(new Vector3()).y;
    const shoulders = () => vrm.humanoid.getRawBoneNode("rightUpperArm")!.getWorldPosition(new Vector3()).y;
    vrm.humanoid.getNormalizedBoneNode("rightUpperArm")!.rotation.z = 1.2;
    vrm.update(0);
    const lowered = rightHand();
    expect(lowered).toBeLessThan(shoulders() - 0.1);

    const { idle } = chooseFigureClips({ sourceKind: "custom", animations: {} }, gltf.animations.map((clip) => clip.name));
    expect(idle).toBe("Wave");
    const player = new FigureClipPlayer({ root: vrm.scene, clips: gltf.animations }, null, { idle }, () => {}, vrm);
    player.startIdle();
    // The forearm stands up from about half a second on.
    run(player, 0.6);
    expect(rightHand()).toBeGreaterThan(shoulders() + 0.05);

    player.dispose();
    vrm.update(0);
    expect(rightHand()).toBeCloseTo(lowered, 5);
  });
});
