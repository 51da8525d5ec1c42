// Builds a few valid GLB models of different shapes, validates each with the Khronos glTF-Validator and
// checks that the core's inspection reports the same counts. Usage: node compare_counts.mjs <inspect-tool>
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import validator from "gltf-validator";

const inspectTool = process.argv[2];
if (!inspectTool) throw new Error("usage: node compare_counts.mjs <inspect-tool>");

// A primitive: { mode, vertices, indices } (indices 0 means non-indexed).
function buildGlb({ meshes, animated = false, material = false }) {
  const chunks = [];
  let byteLength = 0;
  const bufferViews = [];
  const accessors = [];
  const addView = (bytes, target) => {
    const padded = new Uint8Array(Math.ceil(bytes.byteLength / 4) * 4);
    padded.set(new Uint8Array(bytes.buffer, bytes.byteOffset, bytes.byteLength));
    bufferViews.push({ buffer: 0, byteOffset: byteLength, byteLength: bytes.byteLength, ...(target ? { target } : {}) });
    chunks.push(padded);
    byteLength += padded.byteLength;
    return bufferViews.length - 1;
  };
  const positionsAccessor = (count, seed) => {
    const data = new Float32Array(count * 3);
    for (let i = 0; i < count; i++) {
      const angle = (i / count) * Math.PI * 2 + seed;
      data.set([Math.cos(angle) * (1 + (i % 3) * 0.1), Math.sin(angle), (i % 5) * 0.07 + seed * 0.01], i * 3);
    }
    const min = [0, 1, 2].map((axis) => Math.min(...data.filter((_, j) => j % 3 === axis)));
    const max = [0, 1, 2].map((axis) => Math.max(...data.filter((_, j) => j % 3 === axis)));
    accessors.push({ bufferView: addView(data, 34962), componentType: 5126, count, type: "VEC3", min, max });
    return accessors.length - 1;
  };
  const indexAccessor = (count, vertices, mode) => {
    const data = new Uint16Array(count);
    // Triangles walk a fan of distinct vertices so that none is degenerate; strips and fans step along.
    for (let i = 0; i < count; i++) {
      data[i] = mode === 4 ? [0, 1 + (Math.floor(i / 3) % (vertices - 2)), 2 + (Math.floor(i / 3) % (vertices - 2))][i % 3] : i % vertices;
    }
    accessors.push({ bufferView: addView(data, 34963), componentType: 5123, count, type: "SCALAR" });
    return accessors.length - 1;
  };

  const gltfMeshes = meshes.map((primitives, meshIndex) => ({
    primitives: primitives.map(({ mode, vertices, indices }, primitiveIndex) => ({
      attributes: { POSITION: positionsAccessor(vertices, meshIndex + primitiveIndex * 0.5) },
      ...(indices ? { indices: indexAccessor(indices, vertices, mode) } : {}),
      ...(mode === 4 ? {} : { mode }),
      ...(material ? { material: 0 } : {}),
    })),
  }));
  const nodes = gltfMeshes.map((_, mesh) => ({ mesh, translation: [mesh * 2, 0, 0] }));
  const document = {
    asset: { version: "2.0", generator: "lumora3d validator check" },
    scene: 0,
    scenes: [{ nodes: nodes.map((_, i) => i) }],
    nodes,
    meshes: gltfMeshes,
    ...(material ? { materials: [{ pbrMetallicRoughness: { baseColorFactor: [0.8, 0.5, 0.3, 1] } }] } : {}),
  };
  if (animated) {
    const times = new Float32Array([0, 0.5, 1]);
    const input = addView(times);
    accessors.push({ bufferView: input, componentType: 5126, count: 3, type: "SCALAR", min: [0], max: [1] });
    const output = addView(new Float32Array([0, 0, 0, 0, 0.3, 0, 0, 0, 0]));
    accessors.push({ bufferView: output, componentType: 5126, count: 3, type: "VEC3" });
    document.animations = [{
      samplers: [{ input: accessors.length - 2, output: accessors.length - 1 }],
      channels: [{ sampler: 0, target: { node: 0, path: "translation" } }],
    }];
  }
  document.accessors = accessors;
  document.bufferViews = bufferViews;
  document.buffers = [{ byteLength }];

  let json = Buffer.from(JSON.stringify(document));
  json = Buffer.concat([json, Buffer.alloc((4 - (json.length % 4)) % 4, 0x20)]);
  const bin = Buffer.concat(chunks.map((chunk) => Buffer.from(chunk.buffer, chunk.byteOffset, chunk.byteLength)));
  const total = 12 + 8 + json.length + 8 + bin.length;
  const header = Buffer.alloc(12);
  header.writeUInt32LE(0x46546c67, 0);
  header.writeUInt32LE(2, 4);
  header.writeUInt32LE(total, 8);
  const chunkHeader = (length, type) => {
    const bytes = Buffer.alloc(8);
    bytes.writeUInt32LE(length, 0);
    bytes.writeUInt32LE(type, 4);
    return bytes;
  };
  return Buffer.concat([header, chunkHeader(json.length, 0x4e4f534a), json, chunkHeader(bin.length, 0x004e4942), bin]);
}

const models = {
  "indexed and plain triangles": { meshes: [[{ mode: 4, vertices: 24, indices: 36 }, { mode: 4, vertices: 30, indices: 0 }]] },
  "strips and fans": {
    meshes: [[{ mode: 5, vertices: 10, indices: 12 }], [{ mode: 6, vertices: 8, indices: 0 }, { mode: 5, vertices: 2, indices: 0 }]],
  },
  "lines, points and triangles, with material and animation": {
    meshes: [[{ mode: 4, vertices: 40, indices: 60 }, { mode: 1, vertices: 10, indices: 0 }, { mode: 0, vertices: 5, indices: 0 },
      { mode: 3, vertices: 6, indices: 6 }]],
    animated: true,
    material: true,
  },
  "several larger meshes": {
    meshes: [[{ mode: 4, vertices: 3000, indices: 15000 }], [{ mode: 5, vertices: 2000, indices: 4002 }],
      [{ mode: 6, vertices: 1500, indices: 0 }, { mode: 4, vertices: 900, indices: 0 }]],
  },
};

const work = mkdtempSync(join(tmpdir(), "lumora-validator-"));
let passed = 0;
let failed = 0;
try {
  for (const [name, model] of Object.entries(models)) {
    const bytes = buildGlb(model);
    const path = join(work, "model.glb");
    writeFileSync(path, bytes);
    const report = await validator.validateBytes(new Uint8Array(bytes));
    const ours = JSON.parse(execFileSync(inspectTool, [path], { encoding: "utf8" }));
    const pairs = [
      ["validator errors", report.issues.numErrors, 0],
      ["classification", ours.classification, "ready"],
      ["triangles", ours.counts.triangles, report.info.totalTriangleCount],
      ["primitives (draw calls)", ours.counts.primitives, report.info.drawCallCount],
      ["animations", ours.counts.animations, report.info.animationCount],
      ["materials", ours.counts.materials, report.info.materialCount],
    ];
    const mismatches = pairs.filter(([, a, b]) => a !== b);
    if (mismatches.length === 0) {
      passed++;
      console.log(`ok   ${name}: ${ours.counts.triangles} triangles, ${ours.counts.primitives} draw calls`);
    } else {
      failed++;
      console.log(`FAIL ${name}: ${mismatches.map(([what, a, b]) => `${what} ${a} != ${b}`).join("; ")}`);
      if (report.issues.numErrors) console.log(JSON.stringify(report.issues.messages.slice(0, 5)));
    }
  }
} finally {
  rmSync(work, { recursive: true, force: true });
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
