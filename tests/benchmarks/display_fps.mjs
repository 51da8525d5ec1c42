// Frames per second of the display case in headless Chromium (software WebGL), single view and six-figure
// showcase at their default window sizes, with the ambient effects off and with each kind of them at
// "prominent", beside the obvious alternative in the same run: plain three.js
// drawing the same models on a page of its own, once with the renderer and materials the display case
// uses (antialiased, double-sided diffuse materials, three lights) and once as cheaply as three.js goes
// (no antialiasing, the files' own one-sided materials, one light).
// Then the time a mode change stored in the settings file takes to show: until a screenshot shows the new
// number of figures.
// Usage: node tests/benchmarks/display_fps.mjs   (LUMORA3D_BROWSER names the browser shell to use)
import { createServer } from "node:http";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { extname, join } from "node:path";
import { figuresShown, pictureWhen } from "../e2e/pixels.mjs";
import { launchBrowser, pageCondition, repoRoot, startShell, storeSettings } from "../e2e/shell.mjs";

const SECONDS = 4;
const SINGLE = { width: 264, height: 330 };
const SHOWCASE = { width: 360, height: 378 };
const FIGURES = ["tiny-orbit-orbit-scout", "tiny-orbit-moon-napper", "tiny-orbit-rover-buddy", "tiny-orbit-star-signal",
  "tiny-orbit-comet-courier", "tiny-orbit-solar-gardener"];
const SWITCHES = 3;
const EFFECT_KINDS = ["stardust", "floating-motes", "soft-halo", "moon-trail", "display-glow"];

// Animation frames a second on the plain page, which draws on every one.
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

// Frames a second the display case's scene draws while it draws every frame, as during an interaction
// (otherwise it draws only what changes, which says nothing of what a frame costs).
const sceneFramesPerSecond = (page) => page.evaluate(async (seconds) => {
  const { settings, sceneFramesDrawn } = window.__lumoraTest;
  settings.setState({ isInteracting: true });
  const before = sceneFramesDrawn();
  const start = performance.now();
  await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
  const rate = (sceneFramesDrawn() - before) / ((performance.now() - start) / 1000);
  settings.setState({ isInteracting: false });
  return rate;
}, SECONDS);

// The plain page: three.js from the interface's packages, the models from the program's resources.
// ?as=display draws them the way the display case does.
const PLAIN_PAGE = `<!doctype html><html><body style="margin:0;background:transparent">
<script type="importmap">{"imports":{"three":"/three/build/three.module.js","three/addons/":"/three/examples/jsm/"}}</script>
<script type="module">
import * as THREE from "three";
import { GLTFLoader } from "three/addons/loaders/GLTFLoader.js";
const query = new URLSearchParams(location.search);
const ids = query.get("ids").split(",");
const asDisplay = query.get("as") === "display";
const renderer = new THREE.WebGLRenderer({ alpha: true, antialias: asDisplay });
renderer.setSize(innerWidth, innerHeight);
document.body.append(renderer.domElement);
const scene = new THREE.Scene();
scene.add(new THREE.HemisphereLight(0xffffff, 0x444444, 2));
if (asDisplay) {
  scene.add(new THREE.AmbientLight(0xffffff, 1));
  const key = new THREE.DirectionalLight(0xffffff, 0.3);
  key.position.set(2.4, 3.2, 3.6);
  scene.add(key);
}
const camera = new THREE.PerspectiveCamera(35, innerWidth / innerHeight, 0.1, 100);
camera.position.set(0, 1.2, ids.length > 1 ? 5 : 2.6);
camera.lookAt(0, ids.length > 1 ? 0.2 : 0.5, 0);
const loader = new GLTFLoader();
const models = await Promise.all(ids.map((id) => loader.loadAsync("/models/" + id + "/model.glb")));
models.forEach((gltf, i) => {
  if (ids.length > 1) gltf.scene.position.set((i % 3 - 1) * 0.9, i < 3 ? 0.6 : -0.6, 0); // two rows of three
  if (asDisplay) gltf.scene.traverse((node) => {
    if (node.isMesh) node.material = new THREE.MeshLambertMaterial({ color: node.material.color, map: node.material.map, side: THREE.DoubleSide });
  });
  scene.add(gltf.scene);
});
window.framesDrawn = 0;
renderer.setAnimationLoop((t) => {
  for (const gltf of models) gltf.scene.rotation.y = t / 2000;
  renderer.render(scene, camera);
  window.framesDrawn += 1;
});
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

async function openDisplay(browser, shell, size) {
  const page = await browser.newPage({ viewport: size });
  await page.goto(shell.pet);
  await pageCondition(page, () => window.__lumoraTest !== undefined);
  return page;
}

// Stores the settings as the control panel saves them and waits until the page holds them (a change made
// in the page before its own first reading of the settings would be undone by that reading).
async function applySettings(page, changes) {
  await storeSettings(page, changes);
  await pageCondition(page, (changes) => {
    const state = window.__lumoraTest.settings.getState();
    return Object.entries(changes).every(([key, value]) => state[key] === value);
  }, changes);
}

// Waits until `page` (the display case, or the plain page) has drawn a few frames more than now: the
// materials of what it shows are compiled (on the first frame that draws them) before it is timed.
async function framesAfter(page) {
  const before = await page.evaluate(() => window.__lumoraTest?.sceneFramesDrawn() ?? window.framesDrawn);
  await pageCondition(page, (before) => (window.__lumoraTest?.sceneFramesDrawn() ?? window.framesDrawn) >= before + 3, before,
    { timeout: 60000 });
}

async function measureFrameRates(browser, shell, plain) {
  const rows = [];
  for (const [view, size, ids] of [["single view", SINGLE, FIGURES.slice(1, 2)], ["six-figure showcase", SHOWCASE, FIGURES]]) {
    const ours = await openDisplay(browser, shell, size);
    await applySettings(ours, { displayMode: ids.length > 1 ? "showcase" : "single", displayEffectEnabled: false });
    // Every model loaded and shown (the stage is fitted within two frames of that).
    await pictureWhen(ours, (shot) => figuresShown(shot, ids.length > 1 ? "showcase" : "single") === ids.length, 60000);
    rows.push([view, "display case, effects off", await sceneFramesPerSecond(ours)]);
    for (const kind of EFFECT_KINDS) {
      await applySettings(ours, { displayEffectEnabled: true, displayEffectIntensity: "prominent", displayEffectMode: kind });
      await framesAfter(ours);
      rows.push([view, `display case, prominent ${kind}`, await sceneFramesPerSecond(ours)]);
    }
    await ours.close();

    for (const [what, as] of [["plain three.js, as the display draws", "display"], ["plain three.js, cheapest", "cheap"]]) {
      const baseline = await browser.newPage({ viewport: size });
      await baseline.goto(`http://127.0.0.1:${plain.address().port}/?as=${as}&ids=${ids.join(",")}`);
      await pageCondition(baseline, () => window.ready === true);
      await framesAfter(baseline);
      rows.push([view, what, await framesPerSecond(baseline)]);
      await baseline.close();
    }
  }
  for (const [view, what, fps] of rows) console.log(`  ${view.padEnd(20)} ${what.padEnd(40)} ${fps.toFixed(1)} fps`);
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// From the stored change to a screenshot with the new figure count. (A mode change keeps the canvas and
// its rendering context, so the picture is the only sign that the new mode has been drawn.)
async function measureModeSwitches(browser, shell) {
  const size = 300;
  const page = await openDisplay(browser, shell, { width: size, height: size });
  const times = { showcase: [], single: [] };
  await pictureWhen(page, (shot) => figuresShown(shot, "single") === 1, 30000);
  for (let round = 0; round < SWITCHES; round += 1) {
    for (const [mode, count] of [["showcase", 6], ["single", 1]]) {
      // A rest in the current mode before each switch, so each is timed from a page at rest: a fixed span,
      // as it is part of what is measured.
      await page.waitForTimeout(3000);
      const stored = Date.now();
      await storeSettings(page, { displayMode: mode });
      await pictureWhen(page, (shot) => figuresShown(shot, mode) === count, 60000);
      times[mode].push(Date.now() - stored);
    }
  }
  await page.close();
  for (const [mode, drawn] of Object.entries(times)) {
    console.log(`  to ${mode.padEnd(9)} all figures on screen ${median(drawn).toFixed(0).padStart(5)} ms (median of ${SWITCHES})`);
  }
}

// Each measurement gets a shell with fresh data, so one's stored settings cannot sway the next.
async function withShell(measure) {
  const home = mkdtempSync(join(tmpdir(), "lumora-fps-"));
  const shell = await startShell(home);
  try {
    await measure(shell);
  } finally {
    shell.child.kill();
    rmSync(home, { recursive: true, force: true });
  }
}

const plain = await servePlainPage();
const browser = await launchBrowser();
try {
  await withShell((shell) => measureFrameRates(browser, shell, plain));
  await withShell((shell) => measureModeSwitches(browser, shell));
} finally {
  await browser.close();
  plain.close();
}
