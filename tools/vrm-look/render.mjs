// Renders VRM avatars as three-vrm draws them into one contact-sheet PNG, in headless Chromium
// (SwiftShader): a row per avatar, a column per pose (at rest, blinking, looking aside while playing a
// motion, from three-quarters, arms lowered), so a change to an avatar can be judged by eye.
// Usage: node tools/vrm-look/render.mjs out.png [--cell=300] [--motion=wave.vrma] [--at=0.8] avatar.vrm...
// three, three-vrm and playwright-core come from tests/e2e/node_modules; Chromium is Debian's.
import http from "node:http";
import fs from "node:fs";
import path from "node:path";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const modules = path.resolve(here, "../../tests/e2e/node_modules");
const { chromium } = createRequire(path.join(modules, "..", "package.json"))("playwright-core");

const args = process.argv.slice(2);
const out = args.shift();
let cell = 300;
let motion = null;
let at = 0.8;
const avatars = [];
for (const arg of args) {
  if (arg.startsWith("--cell=")) cell = Number(arg.slice(7));
  else if (arg.startsWith("--motion=")) motion = path.resolve(arg.slice(9));
  else if (arg.startsWith("--at=")) at = Number(arg.slice(5));
  else avatars.push(path.resolve(arg));
}
if (!out || avatars.length === 0) throw new Error("usage: node tools/vrm-look/render.mjs out.png [--cell=300] [--motion=x.vrma] [--at=s] avatar.vrm...");

// The page reaches the given files only by their place in the list, nothing else on disk.
const files = [...avatars, ...(motion ? [motion] : [])];
const page = `<!doctype html><html><body style="margin:0">
<script type="importmap">{"imports":{"three":"/modules/three/build/three.module.js",
"three/addons/":"/modules/three/examples/jsm/",
"@pixiv/three-vrm":"/modules/@pixiv/three-vrm/lib/three-vrm.module.js",
"@pixiv/three-vrm-animation":"/modules/@pixiv/three-vrm-animation/lib/three-vrm-animation.module.js"}}</script>
<script type="module" src="/poses.js"></script></body></html>`;
const server = http.createServer((req, res) => {
  const url = decodeURIComponent(req.url.split("?")[0]);
  let file = null;
  if (url === "/poses.js") file = path.join(here, "poses.js");
  else if (url.startsWith("/modules/")) file = path.join(modules, url.slice("/modules/".length));
  else if (url.startsWith("/file/")) file = files[Number(url.slice("/file/".length))];
  if (url === "/") {
    res.writeHead(200, { "content-type": "text/html" });
    res.end(page);
  } else if (file && (!url.startsWith("/modules/") || file.startsWith(modules + path.sep)) && fs.existsSync(file)) {
    res.writeHead(200, { "content-type": file.endsWith(".js") ? "text/javascript" : "application/octet-stream" });
    fs.createReadStream(file).pipe(res);
  } else {
    res.writeHead(404);
    res.end();
  }
});
await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));

const browser = await chromium.launch({
  executablePath: "/usr/bin/chromium",
  args: ["--headless", "--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-gpu-sandbox"],
});
const POSES = 5;
const tab = await browser.newPage({ viewport: { width: cell * POSES, height: cell * avatars.length } });
tab.on("console", (message) => console.log("page:", message.text()));
tab.on("pageerror", (error) => console.log("page error:", error.message));
await tab.goto(`http://127.0.0.1:${server.address().port}/`);
await tab.waitForFunction(() => typeof window.renderPoses === "function");
await tab.evaluate(
  ({ avatars, motion, at, cell }) => window.renderPoses(avatars, motion, at, cell),
  { avatars: avatars.map((_, i) => `/file/${i}`), motion: motion ? `/file/${avatars.length}` : null, at, cell },
);
await tab.screenshot({ path: out });
await browser.close();
server.close();
