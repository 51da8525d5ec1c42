// Validates GLB files with the Khronos glTF-Validator and counts their triangles. Prints one JSON line:
// {"<path>": {"errors": n, "warnings": n, "triangles": n}, ...}. Usage: node check_models.mjs <glb>...
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";

// The validator is installed with the validator comparison's own packages.
const require = createRequire(new URL("../gltf_validator/package.json", import.meta.url));
const validator = require("gltf-validator");

const TRIANGLES = 4;

// Triangles drawn: each mesh's triangles times the number of nodes that use it.
function triangleCount(bytes) {
  const jsonLength = new DataView(bytes.buffer, bytes.byteOffset).getUint32(12, true);
  const gltf = JSON.parse(new TextDecoder().decode(bytes.subarray(20, 20 + jsonLength)));
  const uses = new Map();
  for (const node of gltf.nodes ?? []) if (node.mesh !== undefined) uses.set(node.mesh, (uses.get(node.mesh) ?? 0) + 1);
  let triangles = 0;
  (gltf.meshes ?? []).forEach((mesh, index) => {
    for (const primitive of mesh.primitives) {
      if ((primitive.mode ?? TRIANGLES) !== TRIANGLES) continue;
      const counted = primitive.indices ?? primitive.attributes.POSITION;
      triangles += (gltf.accessors[counted].count / 3) * (uses.get(index) ?? 1);
    }
  });
  return triangles;
}

const results = {};
for (const path of process.argv.slice(2)) {
  const bytes = new Uint8Array(readFileSync(path));
  const report = await validator.validateBytes(bytes, { maxIssues: 0 });
  results[path] = { errors: report.issues.numErrors, warnings: report.issues.numWarnings, triangles: triangleCount(bytes) };
}
console.log(JSON.stringify(results));
