// Untextured models of plain shapes (boxes, spheres, cylinders), written at test time as GLB files by
// glTF-Transform: each shape one primitive of one mesh, with its own normals and a plain base colour.
import { Document, NodeIO } from "@gltf-transform/core";

function box([sx, sy, sz]) {
  const positions = [];
  const normals = [];
  const indices = [];
  for (const [normal, u, v] of [
    [[1, 0, 0], [0, 1, 0], [0, 0, 1]], [[-1, 0, 0], [0, 0, 1], [0, 1, 0]],
    [[0, 1, 0], [0, 0, 1], [1, 0, 0]], [[0, -1, 0], [1, 0, 0], [0, 0, 1]],
    [[0, 0, 1], [1, 0, 0], [0, 1, 0]], [[0, 0, -1], [0, 1, 0], [1, 0, 0]],
  ]) {
    const first = positions.length / 3;
    for (const [a, b] of [[-1, -1], [1, -1], [1, 1], [-1, 1]]) {
      positions.push(...[0, 1, 2].map((i) => 0.5 * [sx, sy, sz][i] * (normal[i] + a * u[i] + b * v[i])));
      normals.push(...normal);
    }
    indices.push(first, first + 1, first + 2, first, first + 2, first + 3);
  }
  return { positions, normals, indices };
}

// Rings from pole to pole; `profile(t)` gives the ring's radius and height and the normal's [radial, y]
// at t in 0..1.
function lathe(rings, segments, profile) {
  const positions = [];
  const normals = [];
  const indices = [];
  for (let ring = 0; ring <= rings; ring += 1) {
    const { radius, y, normal } = profile(ring / rings);
    for (let step = 0; step <= segments; step += 1) {
      const angle = (2 * Math.PI * step) / segments;
      const [c, s] = [Math.cos(angle), Math.sin(angle)];
      positions.push(radius * c, y, radius * s);
      normals.push(normal[0] * c, normal[1], normal[0] * s);
    }
  }
  for (let ring = 0; ring < rings; ring += 1) {
    for (let step = 0; step < segments; step += 1) {
      const a = ring * (segments + 1) + step;
      const b = a + segments + 1;
      indices.push(a, a + 1, b, a + 1, b + 1, b);
    }
  }
  return { positions, normals, indices };
}

const sphere = (radius) => lathe(16, 24, (t) => {
  const polar = Math.PI * (1 - t);
  return { radius: radius * Math.sin(polar), y: radius * Math.cos(polar), normal: [Math.sin(polar), Math.cos(polar)] };
});

// The side only, closed by caps made of a ring at the rim and one at the centre.
const cylinder = (radius, height) => lathe(5, 24, (t) => {
  const rings = [
    { radius: 0, y: -height / 2, normal: [0, -1] }, { radius, y: -height / 2, normal: [0, -1] },
    { radius, y: -height / 2, normal: [1, 0] }, { radius, y: height / 2, normal: [1, 0] },
    { radius, y: height / 2, normal: [0, 1] }, { radius: 0, y: height / 2, normal: [0, 1] },
  ];
  return rings[Math.round(t * 5)];
});

export const SHAPES = { box, sphere, cylinder };

// Writes a GLB to `path`: one mesh whose primitives are `shapes`, each { geometry, at: [x, y, z],
// color: linear [r, g, b] }, with rough, non-metallic materials and no textures.
export async function writeShapesGlb(path, shapes) {
  const document = new Document();
  const buffer = document.createBuffer();
  const mesh = document.createMesh("Shapes");
  for (const { geometry, at, color } of shapes) {
    const moved = geometry.positions.map((value, i) => value + at[i % 3]);
    const accessor = (array, type) => document.createAccessor().setType(type).setArray(array).setBuffer(buffer);
    const material = document.createMaterial().setBaseColorFactor([...color, 1]).setRoughnessFactor(1).setMetallicFactor(0);
    mesh.addPrimitive(document.createPrimitive()
      .setAttribute("POSITION", accessor(new Float32Array(moved), "VEC3"))
      .setAttribute("NORMAL", accessor(new Float32Array(geometry.normals), "VEC3"))
      .setIndices(accessor(new Uint16Array(geometry.indices), "SCALAR"))
      .setMaterial(material));
  }
  const node = document.createNode("Figure").setMesh(mesh);
  document.createScene().addChild(node);
  await new NodeIO().write(path, document);
}
