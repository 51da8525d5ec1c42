// Renders GLB files into one contact-sheet PNG with three.js in headless Chromium (SwiftShader).
// Usage: node preview/render.mjs out.png [--yaw=30,210] [--cell=300] [--elev=0.28] model.glb...
// Paths are relative to the repository root.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../../../..');
const require = createRequire(path.join(root, 'tests/e2e/package.json'));
const { chromium } = require('playwright-core');

const args = process.argv.slice(2);
const out = args.shift();
let yaws = [30, 210];
let cell = 300;
let elev = 0.28;
const models = [];
for (const a of args) {
  if (a.startsWith('--yaw=')) yaws = a.slice(6).split(',').map(Number);
  else if (a.startsWith('--cell=')) cell = Number(a.slice(7));
  else if (a.startsWith('--elev=')) elev = Number(a.slice(7));
  else models.push(a);
}

const types = { '.js': 'text/javascript', '.html': 'text/html', '.glb': 'model/gltf-binary' };
const page = `<!doctype html><html><body style="margin:0;background:#fff">
<script type="importmap">{"imports":{"three":"/ui/node_modules/three/build/three.module.js",
"three/addons/":"/ui/node_modules/three/examples/jsm/"}}</script>
<script type="module" src="/tools/content/models/preview/sheet.js"></script></body></html>`;

const server = http.createServer((req, res) => {
  const url = decodeURIComponent(req.url.split('?')[0]);
  if (url === '/') { res.writeHead(200, { 'content-type': 'text/html' }); res.end(page); return; }
  const file = path.join(root, url);
  if (!file.startsWith(root) || !fs.existsSync(file)) { res.writeHead(404); res.end(); return; }
  res.writeHead(200, { 'content-type': types[path.extname(file)] || 'application/octet-stream' });
  fs.createReadStream(file).pipe(res);
});
await new Promise((r) => server.listen(0, '127.0.0.1', r));
const port = server.address().port;

const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: ['--headless', '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-gpu-sandbox'],
});
const cols = models.length;
const tab = await browser.newPage({ viewport: { width: cell * cols, height: cell * yaws.length } });
tab.on('console', (m) => console.log('page:', m.text()));
tab.on('pageerror', (e) => console.log('page error:', e.message));
await tab.goto(`http://127.0.0.1:${port}/`);
await tab.evaluate(({ models, yaws, cell, elev }) => window.renderSheet(models, yaws, cell, elev), { models, yaws, cell, elev });
await tab.waitForFunction(() => window.sheetDone === true, null, { timeout: 240000 });
await tab.screenshot({ path: out });
await browser.close();
server.close();
