import type { VRM } from "@pixiv/three-vrm";
import { Group, PerspectiveCamera, Vector3 } from "three";
import { beforeEach, describe, expect, it } from "vitest";
import { AvatarLife } from "./avatarLife";
import { parsedVrm } from "./vrmTestFixtures";

const SIZE = { width: 400, height: 600 };
const FIGURE_SCALE = 5;

let vrm: VRM;
let figure: Group;
let camera: PerspectiveCamera;

beforeEach(async () => {
  vrm = await parsedVrm("vrm1");
  figure = new Group();
  figure.scale.setScalar(FIGURE_SCALE);
  figure.add(vrm.scene);
  figure.updateWorldMatrix(true, true);
  camera = new PerspectiveCamera(30, SIZE.width / SIZE.height, 0.1, 100);
  camera.position.set(0, 4, 20);
  camera.updateMatrixWorld();
});

const hitRadii = () => [...vrm.springBoneManager!.joints].map((joint) => joint.settings.hitRadius);

function drawFrames(life: AvatarLife, count: number, from = 1): void {
  for (let i = 0; i < count; i++) life.frame(from + i / 30, 1 / 30, false, null, camera, SIZE);
}

describe("AvatarLife", () => {
  it("scales the springs once when a second figure takes over the avatar before the first has let it go", () => {
    const authored = hitRadii();
    expect(authored.some((radius) => radius > 0)).toBe(true);
    const first = new AvatarLife(vrm, "a", 0);
    const releaseFirst = first.attach();
    drawFrames(first, 1);
    // The next figure renders and attaches before the first one's cleanup, as from single view to showcase.
    const second = new AvatarLife(vrm, "a", 0);
    const releaseSecond = second.attach();
    releaseFirst();
    drawFrames(second, 1);
    hitRadii().forEach((radius, i) => expect(radius).toBeCloseTo(authored[i]! * FIGURE_SCALE, 9));
    releaseSecond();
    hitRadii().forEach((radius, i) => expect(radius).toBeCloseTo(authored[i]!, 9));
  });

  it("gives the springs' sway back once they have settled after a move of the window", () => {
    const life = new AvatarLife(vrm, "a", 0);
    life.attach();
    drawFrames(life, 2);
    const center = vrm.springBoneManager!.joints.values().next().value!.center!;
    const standing = figure.getWorldPosition(new Vector3());
    life.swayAfterWindowMove(80, 0, camera);
    drawFrames(life, 1, 2);
    expect(center.position.distanceTo(standing)).toBeGreaterThan(0.01);
    let frames = 0;
    while (life.frame(3 + frames / 30, 1 / 30, false, null, camera, SIZE).springs) {
      frames += 1;
      expect(frames).toBeLessThan(30 * 20);
    }
    expect(center.position.distanceTo(standing)).toBeLessThan(1e-9);
  });
});
