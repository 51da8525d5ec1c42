import { Vector3 } from "three";
import type { GLTF } from "three/addons/loaders/GLTFLoader.js";
import { afterEach, describe, expect, it, vi } from "vitest";
import { vrmFixtureBytes } from "./vrmTestFixtures";
import { DecodingGLTFLoader } from "../../figureScene/DecodingGLTFLoader";
import { prepareShownFigure } from "../../figureScene/prepareShownFigure";
import { vrmOfFile } from "../../figureScene/vrm/tolerantVrmPlugin";

// The test avatar as the display's own loader reads it.
function loaded(kind: string): Promise<GLTF> {
  return new DecodingGLTFLoader().parseAsync(vrmFixtureBytes(kind).buffer as ArrayBuffer, "");
}

const worldPosition = (gltf: GLTF, bone: "head" | "leftEye" | "leftHand") =>
  vrmOfFile(gltf)!.humanoid.getRawBoneNode(bone)!.getWorldPosition(new Vector3());

afterEach(() => vi.restoreAllMocks());

describe("a VRM figure as the display shows it", () => {
  it.each(["vrm1", "vrm0"])("stands the %s avatar facing +Z with its arms lowered, sized and grounded by that pose", async (kind) => {
    const gltf = await loaded(kind);
    const shown = prepareShownFigure(gltf, {});
    expect(shown.vrm).toBe(vrmOfFile(gltf));
    // Its own scene, not a copy.
    expect(shown.object).toBe(gltf.scene);
    const size = shown.bounds.getSize(new Vector3());
    expect(size.y).toBeCloseTo(5, 1);
    // A T-pose is nearly as wide as tall; arms hanging down leave the head and the twin tails the widest parts.
    expect(size.x / size.y).toBeLessThan(0.62);
    expect(shown.bounds.min.y).toBeCloseTo(0, 3);
    const head = worldPosition(gltf, "head");
    const eye = worldPosition(gltf, "leftEye");
    expect(eye.z).toBeGreaterThan(head.z);
    expect(eye.x).toBeGreaterThan(head.x);
    // In a T-pose the hands are level with the shoulders, a tenth of the height under the head bone.
    expect(worldPosition(gltf, "leftHand").y).toBeLessThan(head.y - 0.25 * size.y);
  });

  it("is sized again from the same avatar when its size changes", async () => {
    const gltf = await loaded("vrm1");
    const first = prepareShownFigure(gltf, {}).bounds.getSize(new Vector3());
    const twice = prepareShownFigure(gltf, { display_scale: 1.4 }).bounds.getSize(new Vector3());
    expect(twice.y / first.y).toBeCloseTo(1.4, 2);
    expect(prepareShownFigure(gltf, {}).bounds.getSize(new Vector3()).y).toBeCloseTo(first.y, 6);
  });

  it.each([
    ["vrm1-bad-bones", "whose humanoid names a missing node"],
    ["vrm1-bad-mtoon", "whose MToon data names a missing texture"],
  ])("loads %s, an avatar %s, as a plain glTF figure, with one warning", async (kind) => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    const gltf = await loaded(kind);
    expect(vrmOfFile(gltf)).toBeNull();
    expect(gltf.userData.vrmHumanoid).toBeUndefined();
    const shown = prepareShownFigure(gltf, {});
    expect(shown.vrm).toBeNull();
    expect(shown.object).not.toBe(gltf.scene);
    expect(shown.bounds.isEmpty()).toBe(false);
    const vrmWarnings = warn.mock.calls.filter(([message]) => String(message).includes("VRM data cannot be used"));
    expect(vrmWarnings).toHaveLength(1);
  });
});
