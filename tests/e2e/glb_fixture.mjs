// A small glTF 2.0 binary written by hand for the tests: one box mesh in node "Box" and, for each clip
// given, an animation of that node's scale. `clips` maps a clip's name to its keyframes, each
// [seconds, [x, y, z]], played linearly.
import { writeFileSync } from "node:fs";

// The unit box's 24 corners (4 per face, so each face has its own normal) and its 36 indices.
function unitBox() {
  const faces = [
    [[1, 0, 0], [0, 1, 0], [0, 0, 1]], [[-1, 0, 0], [0, 1, 0], [0, 0, -1]],
    [[0, 1, 0], [0, 0, 1], [1, 0, 0]], [[0, -1, 0], [0, 0, -1], [1, 0, 0]],
    [[0, 0, 1], [1, 0, 0], [0, 1, 0]], [[0, 0, -1], [-1, 0, 0], [0, 1, 0]],
  ];
  const positions = [];
  const normals = [];
  const indices = [];
  for (const [normal, u, v] of faces) {
    const base = positions.length / 3;
    for (const [a, b] of [[-1, -1], [1, -1], [1, 1], [-1, 1]]) {
      positions.push(...normal.map((n, i) => 0.5 * (n + a * u[i] + b * v[i])));
      normals.push(...normal);
    }
    indices.push(base, base + 1, base + 2, base, base + 2, base + 3);
  }
  return { positions, normals, indices };
}

const FLOAT = 5126;
const UNSIGNED_SHORT = 5123;

export function boxWithClipsGlb(clips) {
  const chunks = [];
  const bufferViews = [];
  const accessors = [];
  let length = 0;
  // Adds `values` as a buffer view and accessor of `type`; returns the accessor's index.
  const add = (values, componentType, type, extra = {}) => {
    const bytes = componentType === FLOAT ? Buffer.from(new Float32Array(values).buffer) : Buffer.from(new Uint16Array(values).buffer);
    const padded = Buffer.concat([bytes, Buffer.alloc((4 - (bytes.length % 4)) % 4)]);
    bufferViews.push({ buffer: 0, byteOffset: length, byteLength: bytes.length });
    chunks.push(padded);
    length += padded.length;
    const size = { SCALAR: 1, VEC3: 3 }[type];
    accessors.push({ bufferView: bufferViews.length - 1, componentType, count: values.length / size, type, ...extra });
    return accessors.length - 1;
  };

  const box = unitBox();
  const position = add(box.positions, FLOAT, "VEC3", { min: [-0.5, -0.5, -0.5], max: [0.5, 0.5, 0.5] });
  const normal = add(box.normals, FLOAT, "VEC3");
  const index = add(box.indices, UNSIGNED_SHORT, "SCALAR");
  const animations = Object.entries(clips).map(([name, keys]) => {
    const times = keys.map(([time]) => time);
    const input = add(times, FLOAT, "SCALAR", { min: [Math.min(...times)], max: [Math.max(...times)] });
    const output = add(keys.flatMap(([, scale]) => scale), FLOAT, "VEC3");
    return { name, samplers: [{ input, output, interpolation: "LINEAR" }], channels: [{ sampler: 0, target: { node: 0, path: "scale" } }] };
  });

  const json = {
    asset: { version: "2.0", generator: "lumora3d tests" },
    scene: 0,
    scenes: [{ nodes: [0] }],
    nodes: [{ name: "Box", mesh: 0 }],
    meshes: [{ primitives: [{ attributes: { POSITION: position, NORMAL: normal }, indices: index, material: 0 }] }],
    materials: [{ pbrMetallicRoughness: { baseColorFactor: [0.95, 0.45, 0.1, 1], metallicFactor: 0, roughnessFactor: 0.8 } }],
    buffers: [{ byteLength: length }],
    bufferViews,
    accessors,
    animations,
  };
  const text = Buffer.from(JSON.stringify(json));
  const jsonChunk = Buffer.concat([text, Buffer.alloc((4 - (text.length % 4)) % 4, 0x20)]);
  const binChunk = Buffer.concat(chunks);
  const header = (chunk, type) => {
    const head = Buffer.alloc(8);
    head.writeUInt32LE(chunk.length, 0);
    head.writeUInt32LE(type, 4);
    return head;
  };
  const total = 12 + 8 + jsonChunk.length + 8 + binChunk.length;
  const fileHeader = Buffer.alloc(12);
  fileHeader.writeUInt32LE(0x46546c67, 0); // "glTF"
  fileHeader.writeUInt32LE(2, 4);
  fileHeader.writeUInt32LE(total, 8);
  return Buffer.concat([fileHeader, header(jsonChunk, 0x4e4f534a), jsonChunk, header(binChunk, 0x004e4942), binChunk]);
}

export function writeBoxWithClips(path, clips) {
  writeFileSync(path, boxWithClipsGlb(clips));
}
