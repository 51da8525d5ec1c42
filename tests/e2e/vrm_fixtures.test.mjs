// The VRM fixtures are what they claim to be: valid glTF by the Khronos validator, and avatars and an
// animation that the real three-vrm loaders read with everything the display case uses (meta, humanoid,
// blink, look-at, springs, constraint, retargeting), their extension JSON typed by the consortium's
// schema types; the broken kinds are broken only where they say.
// Usage: node --test vrm_fixtures.test.mjs
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import * as THREE from "three";
import { GLTFLoader } from "three/examples/jsm/loaders/GLTFLoader.js";
import { VRMHumanBoneList, VRMLoaderPlugin, VRMRequiredHumanBoneName, VRMUtils } from "@pixiv/three-vrm";
import { createVRMAnimationClip, VRMAnimationLoaderPlugin, VRMLookAtQuaternionProxy } from "@pixiv/three-vrm-animation";
import { VRM_FIXTURE_KINDS, WAVE_CLIP, WAVE_SECONDS, writeVrmFixture } from "./vrm_fixtures.mjs";

const here = dirname(fileURLToPath(import.meta.url));
// The validator is installed with the validator comparison's own packages.
const validator = createRequire(join(here, "..", "gltf_validator", "package.json"))("gltf-validator");
const run = promisify(execFile);
const folder = mkdtempSync(join(tmpdir(), "lumora-vrm-fixtures-"));
test.after(() => rmSync(folder, { recursive: true, force: true }));

const fixtures = new Map();
// Each kind is written once and its bytes shared by the tests.
async function fixture(kind) {
  if (!fixtures.has(kind)) fixtures.set(kind, writeVrmFixture(kind, join(folder, `${kind}.glb`)).then((path) => readFileSync(path)));
  return fixtures.get(kind);
}

// The glTF JSON chunk of a GLB.
function gltfJson(bytes) {
  const length = bytes.readUInt32LE(12);
  return JSON.parse(bytes.subarray(20, 20 + length).toString("utf8"));
}

async function load(kind) {
  const loader = new GLTFLoader();
  loader.register((parser) => new VRMLoaderPlugin(parser));
  loader.register((parser) => new VRMAnimationLoaderPlugin(parser));
  const bytes = await fixture(kind);
  return loader.parseAsync(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength), "");
}

// The avatar as the display holds it: VRM 0.x turned to face +Z like VRM 1.0, its springs started
// from that stance, and a look-at proxy so animations may drive the eyes.
async function avatar(kind) {
  const vrm = (await load(kind)).userData.vrm;
  assert.ok(vrm, `${kind} loads as a VRM`);
  VRMUtils.rotateVRM0(vrm);
  vrm.scene.updateMatrixWorld(true);
  vrm.springBoneManager.reset();
  const proxy = new VRMLookAtQuaternionProxy(vrm.lookAt);
  proxy.name = "VRMLookAtQuaternionProxy";
  vrm.scene.add(proxy);
  return vrm;
}

const worldPosition = (object) => object.getWorldPosition(new THREE.Vector3());

test("every kind is a glTF the Khronos validator passes, written the same each time", async () => {
  for (const kind of VRM_FIXTURE_KINDS) {
    const bytes = await fixture(kind);
    const report = await validator.validateBytes(new Uint8Array(bytes));
    const errors = report.issues.messages.filter((message) => message.severity === 0).map((message) => `${message.code} at ${message.pointer}`);
    assert.equal(report.issues.numErrors, 0, `${kind} has validation errors: ${errors.join("; ")}`);
    const again = readFileSync(await writeVrmFixture(kind, join(folder, `${kind}-again.glb`)));
    assert.ok(again.equals(bytes), `${kind} is deterministic`);
  }
});

test("the command line writes the same file as the module", async () => {
  const output = join(folder, "from-shell.vrma");
  await run(process.execPath, [join(here, "vrm_fixtures.mjs"), "vrma-wave", output]);
  assert.ok(readFileSync(output).equals(await fixture("vrma-wave")));
  await assert.rejects(run(process.execPath, [join(here, "vrm_fixtures.mjs"), "vrm2", output]), /no VRM fixture of kind vrm2; the kinds are vrm1, vrm0/);
});

test("the extension JSON has the types of the VRM consortium's schemas", async () => {
  const tsc = join(here, "node_modules", "typescript", "bin", "tsc");
  const options = ["--noEmit", "--allowJs", "--checkJs", "--strict", "--module", "nodenext", "--target", "es2022", "--skipLibCheck"];
  await run(process.execPath, [tsc, ...options, join(here, "vrm_extension_json.mjs")]).catch((failure) => assert.fail(failure.stdout || failure.message));
});

// The text the inspection box shows, for each version.
const META = {
  vrm1: {
    metaVersion: "1",
    name: "Lumi Test Avatar",
    authors: ["Lumora3D Tests"],
    licenseUrl: "https://vrm.dev/licenses/1.0/",
    avatarPermission: "onlyAuthor",
    commercialUsage: "personalNonProfit",
  },
  vrm0: { metaVersion: "0", title: "Lumi Test Avatar", author: "Lumora3D Tests", allowedUserName: "OnlyAuthor", licenseName: "CC_BY" },
};

for (const kind of ["vrm1", "vrm0"]) {
  test(`the ${kind} avatar loads with three-vrm with what the display case uses`, async () => {
    const vrm = await avatar(kind);
    for (const [key, value] of Object.entries(META[kind])) assert.deepEqual(vrm.meta[key], value, `meta ${key}`);

    for (const bone of [...Object.values(VRMRequiredHumanBoneName), "chest", "neck", "leftEye", "rightEye", "leftShoulder", "rightShoulder"]) {
      assert.ok(vrm.humanoid.getRawBoneNode(bone), `the humanoid has ${bone}`);
    }
    assert.ok(Object.keys(vrm.humanoid.humanBones).every((bone) => VRMHumanBoneList.includes(bone)));
    // Turned to face +Z, either version has its left hand on +X and its eyes in front.
    vrm.scene.updateMatrixWorld(true);
    assert.ok(worldPosition(vrm.humanoid.getRawBoneNode("leftHand")).x > 0.3);
    assert.ok(worldPosition(vrm.humanoid.getRawBoneNode("leftEye")).z > 0.1);

    // Every surface is drawn in MToon as authored.
    const materials = [];
    vrm.scene.traverse((object) => object.isMesh && materials.push(...[object.material].flat()));
    assert.ok(materials.length > 0 && materials.every((material) => material.isMToonMaterial), "every material is MToon");

    // Blinking closes both lids; a wink only its own.
    const lids = vrm.scene.getObjectByName("Eyelids");
    const lidMeshes = lids.isMesh ? [lids] : lids.children.filter((child) => child.isMesh);
    for (const [expression, closed] of [["blink", [1, 1]], ["blinkLeft", [1, 0]], ["blinkRight", [0, 1]]]) {
      vrm.expressionManager.resetValues();
      vrm.expressionManager.setValue(expression, 1);
      vrm.update(0);
      for (const mesh of lidMeshes) assert.deepEqual([...mesh.morphTargetInfluences], closed, `${expression} moves the lids`);
    }
    vrm.expressionManager.resetValues();

    // Looking at a point to the avatar's left turns both eyes that way.
    const target = new THREE.Object3D();
    target.position.set(2, 0.75, 1);
    vrm.scene.add(target);
    vrm.lookAt.target = target;
    vrm.update(1 / 60);
    assert.equal(vrm.lookAt.applier.constructor.name, "VRMLookAtBoneApplier");
    for (const eye of ["leftEye", "rightEye"]) {
      const pupilFacing = new THREE.Vector3(0, 0, 1).applyQuaternion(vrm.humanoid.getRawBoneNode(eye).getWorldQuaternion(new THREE.Quaternion()));
      assert.ok(pupilFacing.x > 0.1, `${eye} looks to the avatar's left`);
    }
    vrm.lookAt.target = null;

    // Every hair strand is a spring chain hanging from the head: moved aside at once, the strands trail
    // behind, then swing back to hang under their own weight.
    const strands = ["HairTailL", "HairTailR", "HairBackL", "HairBackR"];
    const springNodes = new Set([...vrm.springBoneManager.joints].map((joint) => joint.bone.name));
    for (const strand of strands) for (const joint of [0, 1, 2]) assert.ok(springNodes.has(`${strand}${joint}`), `${strand}${joint} is a spring joint`);
    assert.ok(vrm.springBoneManager.colliderGroups.length > 0, "the head has a collider");
    const strandEnds = () => strands.map((strand) => [0, 3].map((joint) => worldPosition(vrm.scene.getObjectByName(`${strand}${joint}`))));
    const before = strandEnds();
    vrm.scene.position.x += 0.2;
    vrm.scene.updateMatrixWorld(true);
    vrm.update(1 / 60);
    strandEnds().forEach(([root, end], index) => {
      assert.ok(Math.abs(root.x - before[index][0].x - 0.2) < 1e-6);
      assert.ok(end.x - before[index][1].x < 0.15, `${strands[index]} trails behind the head`);
    });
    for (let frame = 0; frame < 3 * 60; frame++) vrm.update(1 / 60);
    strandEnds().forEach(([root, end], index) => {
      const hanging = end.clone().sub(root);
      const atRest = before[index][1].clone().sub(before[index][0]);
      assert.ok(hanging.distanceTo(atRest) < 0.01 && hanging.y < -0.2, `${strands[index]} hangs down again`);
    });
    vrm.scene.position.x = 0;

    // The forearm's twist helper follows half the hand's roll.
    if (kind === "vrm1") {
      assert.equal(vrm.nodeConstraintManager.constraints.size, 1);
      vrm.humanoid.getNormalizedBoneNode("leftHand").rotation.x = 1;
      vrm.update(1 / 60);
      const twist = vrm.scene.getObjectByName("leftForearmTwist").quaternion;
      assert.ok(Math.abs(2 * Math.atan2(twist.x, twist.w) - 0.5) < 0.01, "the twist node rolls half as far as the hand");
    }
  });
}

test("the wave animation retargets onto both avatars and raises the right hand alone", async () => {
  const animations = (await load("vrma-wave")).userData.vrmAnimations;
  assert.equal(animations.length, 1);
  for (const kind of ["vrm1", "vrm0"]) {
    const vrm = await avatar(kind);
    const clip = createVRMAnimationClip(animations[0], vrm);
    assert.ok(Math.abs(clip.duration - WAVE_SECONDS) < 1e-6);
    const bones = clip.tracks.map((track) => track.name.split(".")[0]);
    for (const bone of ["rightUpperArm", "rightLowerArm"]) {
      assert.ok(bones.includes(vrm.humanoid.getNormalizedBoneNode(bone).name), `${kind}: the clip turns ${bone}`);
    }

    const hands = () => {
      vrm.update(0);
      vrm.scene.updateMatrixWorld(true);
      return ["rightHand", "leftHand", "rightUpperArm"].map((bone) => worldPosition(vrm.humanoid.getRawBoneNode(bone)));
    };
    const [restRight, restLeft] = hands();
    const mixer = new THREE.AnimationMixer(vrm.scene);
    mixer.clipAction(clip).play();
    mixer.setTime(WAVE_SECONDS / 2);
    const [right, left, shoulder] = hands();
    assert.ok(right.y > shoulder.y + 0.1 && right.y > restRight.y + 0.1, `${kind}: the right hand is raised`);
    assert.ok(left.distanceTo(restLeft) < 1e-4, `${kind}: the left hand stays`);
  }
});

test("the animation's clip is named and its humanoid names the rig", async () => {
  const json = gltfJson(await fixture("vrma-wave"));
  assert.deepEqual(json.animations.map((animation) => animation.name), [WAVE_CLIP]);
  const bones = json.extensions.VRMC_vrm_animation.humanoid.humanBones;
  assert.ok(Object.values(VRMRequiredHumanBoneName).every((bone) => bones[bone].node < json.nodes.length));
});

test("the broken and foreign kinds differ from the good ones only where they say", async () => {
  const good = gltfJson(await fixture("vrm1"));
  const bad = gltfJson(await fixture("vrm1-bad-bones"));
  const { leftFoot, ...otherBones } = bad.extensions.VRMC_vrm.humanoid.humanBones;
  assert.ok(leftFoot.node >= bad.nodes.length, "the left foot names a node that does not exist");
  const { leftFoot: goodFoot, ...goodOtherBones } = good.extensions.VRMC_vrm.humanoid.humanBones;
  assert.ok(goodFoot.node < good.nodes.length);
  assert.deepEqual(otherBones, goodOtherBones);
  assert.deepEqual(bad.nodes, good.nodes);
  // What a display must be ready for: three-vrm's loader fails on such a file.
  await assert.rejects(load("vrm1-bad-bones"));

  const noHumanoid = gltfJson(await fixture("vrma-no-humanoid"));
  assert.ok(noHumanoid.extensionsUsed.includes("VRMC_vrm_animation"));
  const named = Object.entries(noHumanoid.extensions.VRMC_vrm_animation.humanoid.humanBones);
  assert.ok(named.length > 0, "it names bones");
  for (const [bone, { node }] of named) assert.ok(!VRMHumanBoneList.includes(bone) && node < noHumanoid.nodes.length, `${bone} is another rig's name for a node that exists`);
  assert.equal(noHumanoid.animations.length, 1);
  // Nor can three-vrm's animation loader use it.
  await assert.rejects(load("vrma-no-humanoid"));

  const plain = gltfJson(await fixture("glb-not-vrma"));
  assert.equal(plain.extensionsUsed, undefined);
  assert.equal(plain.extensions, undefined);
  assert.equal(plain.animations.length, 1);
});
