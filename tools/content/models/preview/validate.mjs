// Runs the Khronos glTF-Validator on each GLB and prints errors, warnings and the triangle count.
// Usage: node preview/validate.mjs model.glb...   (exit code 1 when any file has errors)
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../../..');
const require = createRequire(path.join(root, 'tests/gltf_validator/package.json'));
const validator = require('gltf-validator');

let failed = false;
for (const file of process.argv.slice(2)) {
  const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)));
  const { numErrors, numWarnings, numInfos } = report.issues;
  const tris = report.info?.totalTriangleCount;
  console.log(`${path.basename(path.dirname(file))}\terrors=${numErrors}\twarnings=${numWarnings}\tinfos=${numInfos}\ttriangles=${tris}`);
  for (const m of report.issues.messages.filter((m) => m.severity <= 1)) console.log('   ', m.code, m.message, m.pointer);
  if (numErrors) failed = true;
}
process.exit(failed ? 1 : 0);
