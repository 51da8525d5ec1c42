// Compressed GLB models as users bring them, written at test time by the registry's glTF tools from a
// bundled figure: Draco or meshopt geometry, WebP, AVIF or KTX2 (Basis) textures, and a skinned,
// animated model of our own, Draco-compressed as published files are.
// Usage from a shell too: node model_fixtures.mjs <kind> <output.glb>
import { Document, NodeIO } from "@gltf-transform/core";
import { ALL_EXTENSIONS } from "@gltf-transform/extensions";
import { draco, meshopt, textureCompress } from "@gltf-transform/functions";
import draco3d from "draco3dgltf";
import { ktx2 } from "ktx2-encoder/gltf-transform";
import { MeshoptEncoder } from "meshoptimizer";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import sharp from "sharp";

const repoRoot = join(fileURLToPath(new URL(".", import.meta.url)), "..", "..");
// A bundled figure with two textures.
export const SOURCE_FIGURE = join(repoRoot, "resources", "models", "tiny-orbit-rover-buddy", "model.glb");
export const SKINNED_CLIP = "Sway";

async function io() {
  await MeshoptEncoder.ready;
  return new NodeIO().registerExtensions(ALL_EXTENSIONS).registerDependencies({
    "draco3d.encoder": await draco3d.createEncoderModule(),
    "meshopt.encoder": MeshoptEncoder,
  });
}

// The Basis encoder reads raw pixels, which sharp decodes from the figure's PNG textures.
async function rgbaPixels(buffer) {
  const { data, info } = await sharp(buffer).ensureAlpha().raw().toBuffer({ resolveWithObject: true });
  return { data: new Uint8Array(data), width: info.width, height: info.height };
}

const transforms = {
  draco: () => [draco()],
  meshopt: () => [meshopt({ encoder: MeshoptEncoder })],
  webp: () => [textureCompress({ encoder: sharp, targetFormat: "webp" })],
  avif: () => [textureCompress({ encoder: sharp, targetFormat: "avif" })],
  ktx2: () => [ktx2({ isUASTC: false, generateMipmap: true, enableDebug: false, imageDecoder: rgbaPixels })],
};

export const FIXTURE_KINDS = [...Object.keys(transforms), "skinned"];

// A column of `SEGMENTS` stacked boxes bent by a chain of three joints, its clip swaying the upper two.
const SEGMENTS = 6;
const HEIGHT = 1.2;
const HALF_WIDTH = 0.15;
const JOINT_HEIGHTS = [0, HEIGHT / 3, (2 * HEIGHT) / 3];

// Each side of the column as quads between rings of four corners; each vertex is bound to the joint
// below it and the next one up, by height.
function skinnedColumn() {
  const positions = [];
  const normals = [];
  const joints = [];
  const weights = [];
  const indices = [];
  const sides = [
    [[1, 0, 0], [1, -1], [1, 1]],
    [[0, 0, 1], [1, 1], [-1, 1]],
    [[-1, 0, 0], [-1, 1], [-1, -1]],
    [[0, 0, -1], [-1, -1], [1, -1]],
  ];
  const binding = (y) => {
    const span = HEIGHT / 3;
    const lower = Math.min(Math.floor(y / span), 2);
    const upper = Math.min(lower + 1, 2);
    const along = lower === upper ? 0 : y / span - lower;
    return { joints: [lower, upper, 0, 0], weights: [1 - along, along, 0, 0] };
  };
  const vertex = (position, normal) => {
    const { joints: j, weights: w } = binding(position[1]);
    positions.push(...position);
    normals.push(...normal);
    joints.push(...j);
    weights.push(...w);
    return positions.length / 3 - 1;
  };
  for (const [normal, [ax, az], [bx, bz]] of sides) {
    for (let segment = 0; segment < SEGMENTS; segment++) {
      const y0 = (segment / SEGMENTS) * HEIGHT;
      const y1 = ((segment + 1) / SEGMENTS) * HEIGHT;
      const a0 = vertex([ax * HALF_WIDTH, y0, az * HALF_WIDTH], normal);
      const b0 = vertex([bx * HALF_WIDTH, y0, bz * HALF_WIDTH], normal);
      const b1 = vertex([bx * HALF_WIDTH, y1, bz * HALF_WIDTH], normal);
      const a1 = vertex([ax * HALF_WIDTH, y1, az * HALF_WIDTH], normal);
      indices.push(a0, b0, b1, a0, b1, a1);
    }
  }
  for (const [y, up] of [[HEIGHT, 1], [0, -1]]) {
    const corners = [[1, 1], [1, -1], [-1, -1], [-1, 1]].map(([x, z]) => vertex([x * HALF_WIDTH, y, z * HALF_WIDTH * up], [0, up, 0]));
    indices.push(corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]);
  }
  return { positions, normals, joints, weights, indices };
}

// A quaternion turning `degrees` about the z axis.
const aboutZ = (degrees) => {
  const half = (degrees * Math.PI) / 360;
  return [0, 0, Math.sin(half), Math.cos(half)];
};

function skinnedDocument() {
  const document = new Document();
  const buffer = document.createBuffer();
  const accessor = (type, array) => document.createAccessor().setType(type).setArray(array).setBuffer(buffer);
  const column = skinnedColumn();
  const material = document.createMaterial("Column").setBaseColorFactor([0.2, 0.55, 0.95, 1]).setMetallicFactor(0).setRoughnessFactor(0.7);
  const primitive = document
    .createPrimitive()
    .setAttribute("POSITION", accessor("VEC3", new Float32Array(column.positions)))
    .setAttribute("NORMAL", accessor("VEC3", new Float32Array(column.normals)))
    .setAttribute("JOINTS_0", accessor("VEC4", new Uint8Array(column.joints)))
    .setAttribute("WEIGHTS_0", accessor("VEC4", new Float32Array(column.weights)))
    .setIndices(accessor("SCALAR", new Uint16Array(column.indices)))
    .setMaterial(material);
  const mesh = document.createMesh("Column").addPrimitive(primitive);

  // Each joint sits above the one before it; the inverse bind matrices undo the joints' rest places.
  const joints = JOINT_HEIGHTS.map((_, index) => document.createNode(`Joint${index}`).setTranslation([0, index === 0 ? 0 : HEIGHT / 3, 0]));
  joints[0].addChild(joints[1]);
  joints[1].addChild(joints[2]);
  const inverseBind = new Float32Array(JOINT_HEIGHTS.flatMap((y) => [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -y, 0, 1]));
  const skin = document.createSkin("Column").setSkeleton(joints[0]).setInverseBindMatrices(accessor("MAT4", inverseBind));
  for (const joint of joints) skin.addJoint(joint);
  const body = document.createNode("Column").setMesh(mesh).setSkin(skin);
  document.createScene("Scene").addChild(joints[0]).addChild(body);

  const times = accessor("SCALAR", new Float32Array([0, 0.75, 1.5, 2.25, 3]));
  const sway = document.createAnimation(SKINNED_CLIP);
  for (const [joint, degrees] of [[joints[1], 25], [joints[2], 35]]) {
    const turns = [0, degrees, 0, -degrees, 0].map(aboutZ);
    const sampler = document.createAnimationSampler().setInput(times).setOutput(accessor("VEC4", new Float32Array(turns.flat()))).setInterpolation("LINEAR");
    const channel = document.createAnimationChannel().setTargetNode(joint).setTargetPath("rotation").setSampler(sampler);
    sway.addSampler(sampler).addChannel(channel);
  }
  return document;
}

/** Writes the fixture of `kind` (one of FIXTURE_KINDS) to `path`. */
export async function writeModelFixture(kind, path) {
  const files = await io();
  if (kind === "skinned") {
    const document = skinnedDocument();
    await document.transform(draco());
    await files.write(path, document);
    return path;
  }
  const transform = transforms[kind];
  if (transform === undefined) throw new Error(`no model fixture of kind ${kind}; the kinds are ${FIXTURE_KINDS.join(", ")}`);
  const document = await files.read(SOURCE_FIGURE);
  await document.transform(...transform());
  await files.write(path, document);
  return path;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [kind, path] = process.argv.slice(2);
  if (kind === undefined || path === undefined) throw new Error("usage: node model_fixtures.mjs <kind> <output.glb>");
  await writeModelFixture(kind, path);
}
