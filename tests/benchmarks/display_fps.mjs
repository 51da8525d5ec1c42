// Frames per second of the display case in headless Chromium (software WebGL), single view and six-figure
// showcase at their default window sizes, beside the obvious alternative in the same run: plain three.js
// drawing the same models with one light and no post-processing, on a page of its own.
// Usage: node tests/benchmarks/display_fps.mjs   (LUMORA3D_BROWSER names the browser shell to use)
import { createServer } from "node:http";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { extname, join } from "node:path";
import { launchBrowser, repoRoot, startShell } from "../e2e/shell.mjs";

const SECONDS = 4;
const SINGLE = { width: 264, height: 330 };
const SHOWCASE = { width: 360, height: 378 };
const FIGURES = ["tiny-orbit-orbit-scout", "tiny-orbit-moon-napper", "tiny-orbit-rover-buddy", "tiny-orbit-star-signal",
  "tiny-orbit-comet-courier", "tiny-orbit-solar-gardener"];

const framesPerSecond = (page) => page.evaluate((seconds) => new Promise((resolve) => {
  let frames = 0;
  const start = performance.now();
  const tick = () => {
    frames += 1;
    if (performance.now() - start < seconds * 1000) requestAnimationFrame(tick);
    else resolve(frames / ((performance.now() - start) / 1000));
  };
  requestAnimationFrame(tick);
}), SECONDS);

// The plain page: three.js from the interface's packages, the models from the program's resources.
const PLAIN_PAGE = `<!doctype html><html><body style="margin:0;background:transparent">
<script type="importmap">{"imports":{"three":"/three/build/three.module.js","three/addons/":"/three/examples/jsm/"}}</script>
<script type="module">
import * as THREE from "three";
import { GLTFLoader } from "three/addons/loaders/GLTFLoader.js";
const ids = new URLSearchParams(location.search).get("ids").split(",");
const renderer = new THREE.WebGLRenderer({ alpha: true });
renderer.setSize(innerWidth, innerHeight);
document.body.append(renderer.domElement);
const scene = new THREE.Scene();
scene.add(new THREE.HemisphereLight(0xffffff, 0x444444, 2));
const camera = new THREE.PerspectiveCamera(35, innerWidth / innerHeight, 0.1, 100);
camera.position.set(0, 1.2, ids.length > 1 ? 5 : 2.6);
camera.lookAt(0, 0.5, 0);
const loader = new GLTFLoader();
const models = await Promise.all(ids.map((id) => loader.loadAsync("/models/" + id + "/model.glb")));
models.forEach((gltf, i) => { gltf.scene.position.x = (i - (ids.length - 1) / 2) * 0.9; scene.add(gltf.scene); });
renderer.setAnimationLoop((t) => { scene.rotation.y = t / 2000; renderer.render(scene, camera); });
window.ready = true;
</script></body></html>`;

function servePlainPage() {
  const types = { ".js": "text/javascript", ".glb": "model/gltf-binary" };
  const server = createServer((request, response) => {
    const path = new URL(request.url, "http://localhost").pathname;
    try {
      if (path === "/") return response.end(PLAIN_PAGE);
      const file = path.startsWith("/three/") ? join(repoRoot, "ui", "node_modules", path)
        : join(repoRoot, "resources", path);
      response.setHeader("Content-Type", types[extname(file)] ?? "application/octet-stream");
      response.end(readFileSync(file));
    } catch {
      response.statusCode = 404;
      response.end();
    }
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

const home = mkdtempSync(join(tmpdir(), "lumora-fps-"));
const shell = await startShell(home);
const plain = await servePlainPage();
const browser = await launchBrowser();
try {
  const rows = [];
  for (const [view, size, ids] of [["single view", SINGLE, FIGURES.slice(1, 2)], ["six-figure showcase", SHOWCASE, FIGURES]]) {
    const ours = await browser.newPage({ viewport: size });
    await ours.goto(shell.pet);
    await ours.waitForFunction(() => window.__lumoraTest !== undefined);
    if (ids.length > 1) await ours.evaluate(() => window.__lumoraTest.settings.getState().setDisplayMode("showcase"));
    await ours.waitForTimeout(8000); // models loaded, stage fitted
    rows.push([view, "display case", await framesPerSecond(ours)]);
    await ours.close();

    const baseline = await browser.newPage({ viewport: size });
    await baseline.goto(`http://127.0.0.1:${plain.address().port}/?ids=${ids.join(",")}`);
    await baseline.waitForFunction(() => window.ready === true);
    await baseline.waitForTimeout(1500);
    rows.push([view, "plain three.js", await framesPerSecond(baseline)]);
    await baseline.close();
  }
  for (const [view, what, fps] of rows) console.log(`  ${view.padEnd(20)} ${what.padEnd(14)} ${fps.toFixed(1)} fps`);
} finally {
  await browser.close();
  plain.close();
  shell.child.kill();
  rmSync(home, { recursive: true, force: true });
}
