// The browser shell end to end in Debian's Chromium: pages load and know their window, calls, events
// and channel messages travel both ways, local files are served only inside the asset scope, and calls
// without the token or from elsewhere are refused.
// Usage: LUMORA3D_BROWSER=<path to lumora3d-browser> node --test
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import net from "node:net";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, symlinkSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { acceptedAll } from "./connections.mjs";
import { eventually } from "./eventually.mjs";
import { flood, residentLimitMB, watchResident } from "./memory.mjs";
import { framework, launchBrowser, pageCondition, repoRoot, shellControl, shellPath, startShell } from "./shell.mjs";

const work = mkdtempSync(join(tmpdir(), "lumora-e2e-"));
const dataDir = join(work, "data", "com.tesso.desktop-display");
let shell;
let browser;
let pages = {};
let origin;
let token;

// Calls a command from inside a page, as the document's bridge does.
function invokeIn(page, command, args = {}, headers = {}) {
  return page.evaluate(
    async ({ command, args, headers }) => {
      const config = JSON.parse(document.getElementById("lumora-bridge").textContent);
      const response = await fetch("/ipc/invoke", {
        method: "POST",
        headers: { "Content-Type": "application/json", "X-Lumora-Token": config.token, ...headers },
        body: JSON.stringify({ command, args, window: config.label }),
      });
      return { status: response.status, body: response.status === 200 ? await response.json() : await response.text() };
    },
    { command, args, headers },
  );
}

// Opens the event stream in a page and keeps what arrives in window.__received.
function listenIn(page) {
  return page.evaluate(
    () =>
      new Promise((resolve) => {
        const config = JSON.parse(document.getElementById("lumora-bridge").textContent);
        window.__source?.close();
        window.__received = [];
        const source = new EventSource(`/ipc/events?token=${config.token}&window=${config.label}`);
        window.__source = source;
        for (const kind of ["lumora-event", "lumora-channel"]) {
          source.addEventListener(kind, (event) => window.__received.push({ kind, data: JSON.parse(event.data) }));
        }
        source.onopen = () => resolve();
      }),
  );
}

before(async () => {
  const started = await startShell(join(work, "data"));
  shell = started.child;
  origin = new URL(started.main).origin;
  token = new URL(started.main).searchParams.get("token");
  browser = await launchBrowser();
  for (const [label, address] of Object.entries({ main: started.main, pet: started.pet })) {
    pages[label] = await browser.newPage();
    await pages[label].goto(address);
  }
  // The display case's document shows its window once it has placed it, which the shell tells the page
  // as an event; the tests begin after that.
  await eventually(async () => (await shellControl(started)).windows.pet, {
    until: (pet) => pet.visible,
    what: "the display case to show itself",
  });
});

after(async () => {
  await browser?.close();
  shell?.kill();
  rmSync(work, { recursive: true, force: true });
});

test("each page loads and knows which window it is", async () => {
  await pages.main.getByTestId("control-panel").waitFor();
  await pages.pet.getByTestId("display-root").waitFor({ state: "attached" });
  assert.equal(await pages.main.getByTestId("display-root").count(), 0);
});

// Compressing on the fly cost most of the panel's start-up (0.7 s for the script), for nothing on loopback.
test("the document's files are sent as stored, even to a client that accepts compression", async () => {
  const page = await (await fetch(`${origin}/main?token=${token}`)).text();
  const script = page.match(/src="(\/assets\/[^"]+\.js)"/)[1];
  const response = await fetch(`${origin}${script}`, { headers: { "Accept-Encoding": "br, gzip, deflate" } });
  assert.equal(response.status, 200);
  assert.equal(response.headers.get("content-encoding"), null);
  assert.equal(Number(response.headers.get("content-length")), (await response.arrayBuffer()).byteLength);
});

test("a call goes to the core and its reply comes back", async () => {
  const saved = await invokeIn(pages.main, "save_app_settings", { settings: { language: "en", scale: 0.2 } });
  assert.deepEqual(saved, { status: 200, body: { ok: true, result: null } });
  const loaded = await invokeIn(pages.pet, "load_app_settings");
  assert.deepEqual(loaded.body, { ok: true, result: { language: "en", scale: 0.2 } });
  const failed = await invokeIn(pages.main, "get_local_model_path", { petId: "../x" });
  assert.deepEqual(failed.body, {
    ok: false,
    error: "Invalid pet_id format: only alphanumeric, hyphens, and underscores allowed",
  });
});

test("an event reaches both pages", async () => {
  const id = "user-0f8fad5b-d9cb-469f-a165-70867728950e";
  mkdirSync(join(dataDir, "custom-models", id), { recursive: true });
  await Promise.all([listenIn(pages.main), listenIn(pages.pet)]);
  const deleted = await invokeIn(pages.main, "delete_custom_figure", { id });
  assert.deepEqual(deleted.body, { ok: true, result: null });
  // The pages' own saves send events of their own meanwhile (app-settings-saved); only this one counts.
  const changed = (m) => m.kind === "lumora-event" && m.data.event === "custom-figures-changed";
  for (const page of [pages.main, pages.pet]) {
    await pageCondition(page, `window.__received.some(${changed})`);
    const received = (await page.evaluate(() => window.__received)).filter(changed);
    assert.deepEqual(received, [{ kind: "lumora-event", data: { event: "custom-figures-changed", payload: null } }]);
  }
});

test("channel messages arrive in the order sent", async (t) => {
  // The debug build reaches the official host name at the local asset host on port 8443.
  const tree = join(work, "tree");
  mkdirSync(join(tree, "static", "pets", "tesso-cloud"), { recursive: true });
  const bytes = 3 * 1024 * 1024;
  writeFileSync(join(tree, "static", "pets", "tesso-cloud", "model.glb"), Buffer.alloc(bytes, 7));
  const hostEnv = { ...process.env, LUMORA_ASSET_HOST_ROOT: tree };
  execFileSync(join(repoRoot, "tools", "asset-host", "start"), { env: hostEnv, stdio: "ignore" });
  t.after(() => execFileSync(join(repoRoot, "tools", "asset-host", "stop"), { env: hostEnv, stdio: "ignore" }));

  await listenIn(pages.main);
  const reply = await invokeIn(pages.main, "download_model_asset", {
    petId: "tesso-cloud",
    url: "https://assets.lumora3d.example:8443/static/pets/tesso-cloud/model.glb",
    expectedBytes: bytes,
    onProgress: { channelId: 5 },
  });
  assert.equal(reply.body.ok, true, JSON.stringify(reply.body));
  await pageCondition(pages.main, () => window.__received.some((m) => m.data.message?.progress === 100));
  const progress = (await pages.main.evaluate(() => window.__received))
    .filter((m) => m.kind === "lumora-channel")
    .map((m) => { assert.equal(m.data.channelId, 5); return m.data.message.progress; });
  assert.ok(progress.length > 2, `only ${progress.length} messages`);
  assert.deepEqual(progress, [...progress].sort((a, b) => a - b));
  assert.equal(progress.at(-1), 100);
});

test("framework operations act on the calling window and the desktop's services", async () => {
  const state = await framework(pages.pet, "window.state");
  assert.equal(state.result.label, "pet");
  assert.equal(state.result.alwaysOnTop, true);
  // The display case sizes itself for its mode once its document runs: 264 x 330 in single mode.
  await eventually(async () => (await framework(pages.pet, "window.state")).result.size, {
    until: (size) => size.width === 264 && size.height === 330, what: "the display case's single-mode size",
  });

  await fetch(`${origin}/control/dialog-answers`, {
    method: "POST",
    headers: { "X-Lumora-Token": token, Origin: origin },
    body: JSON.stringify(["/home/ada/otter.glb"]),
  });
  assert.deepEqual(await framework(pages.main, "dialog.open", { filters: [{ name: "GLB", extensions: ["glb"] }] }),
    { ok: true, result: "/home/ada/otter.glb" });
  assert.deepEqual(await framework(pages.main, "dialog.open"), { ok: true, result: null });
  assert.deepEqual(await framework(pages.main, "opener.openUrl", { url: "file:///etc/passwd" }),
    { ok: false, error: "Opening this address is not allowed: file:///etc/passwd" });
  assert.deepEqual(await framework(pages.main, "fs.readFile"), { ok: false, error: "Operation not permitted: fs.readFile" });
});

test("framework operations with arguments of the wrong type are refused and the shell goes on", async () => {
  const refused = [
    ["dialog.open", { title: 3 }, "invalid args for operation `dialog.open`: `title` must be a string, found the number 3"],
    ["window.setAlwaysOnTop", { value: "yes" },
      "invalid args for operation `window.setAlwaysOnTop`: `value` must be a boolean, found a string"],
    ["dialog.save", { filters: [{ name: 1, extensions: [] }] },
      "invalid args for operation `dialog.save`: `filters[0].name` must be a string, found the number 1"],
    ["monitor.fromPoint", { x: null, y: 0 }, "invalid args for operation `monitor.fromPoint`: `x` is missing"],
  ];
  for (const [op, args, error] of refused) {
    assert.deepEqual(await framework(pages.pet, op, args), { ok: false, error }, op);
  }
  assert.equal(shell.exitCode, null);
  assert.deepEqual(await framework(pages.pet, "window.list"), { ok: true, result: ["pet", "main"] });
});

test("the version the pages get is the one project() in CMakeLists.txt declares", async () => {
  const declared = readFileSync(join(repoRoot, "CMakeLists.txt"), "utf8").match(/^project\(Lumora3D VERSION ([0-9.]+)/m)[1];
  assert.deepEqual(await framework(pages.main, "app.version"), { ok: true, result: declared });
});

test("local files are served inside the asset scope only", async () => {
  const modelDir = join(dataDir, "models", "tesso-cloud");
  mkdirSync(modelDir, { recursive: true });
  writeFileSync(join(modelDir, "model.glb"), "glTF model bytes");
  mkdirSync(join(dataDir, "theme-packs", "pack"), { recursive: true });
  writeFileSync(join(dataDir, "theme-packs", "pack", "manifest.json"), "{}");
  writeFileSync(join(work, "secret.txt"), "secret");
  symlinkSync(join(work, "secret.txt"), join(modelDir, "leak.glb"));

  const fetchAsset = (encodedPath, withToken = true) =>
    pages.pet.evaluate(
      async ({ encodedPath, withToken }) => {
        const config = JSON.parse(document.getElementById("lumora-bridge").textContent);
        const url = `${config.assetOrigin}/${encodedPath}${withToken ? `?token=${config.token}` : ""}`;
        const response = await fetch(url);
        return { status: response.status, text: await response.text() };
      },
      { encodedPath, withToken },
    );
  const encode = (path) => encodeURIComponent(path);
  assert.deepEqual(await fetchAsset(encode(join(modelDir, "model.glb"))), { status: 200, text: "glTF model bytes" });
  const refused = {
    "a sibling folder": encode(join(dataDir, "theme-packs", "pack", "manifest.json")),
    "climbing out with ..": encode(`${modelDir}/../../../../secret.txt`),
    "a link leading out": encode(join(modelDir, "leak.glb")),
    "an encoded slash, encoded again": `${encode(modelDir)}%252F..%252F..%252Fsecret.txt`,
  };
  for (const [what, encodedPath] of Object.entries(refused)) {
    const answer = await fetchAsset(encodedPath);
    assert.ok(answer.status === 403 || answer.status === 404, `${what}: ${answer.status}`);
    assert.notEqual(answer.text, "secret", what);
  }
  assert.equal((await fetchAsset(encode(join(modelDir, "model.glb")), false)).status, 403);
});

test("calls without the token, from another origin or another host are refused", async () => {
  const withoutToken = await pages.main.evaluate(async () => {
    const response = await fetch("/ipc/invoke", { method: "POST", body: JSON.stringify({ command: "exit_app" }) });
    return response.status;
  });
  assert.equal(withoutToken, 403);
  const call = (headers) =>
    fetch(`${origin}/ipc/invoke`, {
      method: "POST",
      headers: { "X-Lumora-Token": token, "Content-Type": "application/json", ...headers },
      body: JSON.stringify({ command: "exit_app", args: {} }),
    }).then((response) => response.status);
  assert.equal(await call({ Origin: "http://evil.test" }), 403);
  // A page served under another name that resolves here (DNS rebinding) is not ours.
  const rebound = execFileSync("curl", ["-s", "-o", "/dev/null", "-w", "%{http_code}", "-X", "POST",
    "-H", `Host: evil.test:${new URL(origin).port}`, "-H", `Origin: http://evil.test:${new URL(origin).port}`,
    "-H", `X-Lumora-Token: ${token}`, "-d", '{"command":"exit_app"}', `${origin}/ipc/invoke`], { encoding: "utf8" });
  assert.equal(rebound, "403");
  const state = await fetch(`${origin}/control/windows`, { headers: { "X-Lumora-Token": token } }).then((r) => r.json());
  assert.equal(state.exitCode, null);
});

// Every refusal ends the connection with the body unread. The shell once kept the connection after refusing and read
// the unread body as the next request line, gathering it in memory (512 MiB of spaces took the release
// shell to 1 GB); a client that stops sending at the answer never showed it.
test("a 512 MiB body is refused unread without the token, beyond its limit, or where none is taken, and the shell stays small", { timeout: 120000 }, async (t) => {
  const port = Number(new URL(origin).port);
  const from = `Host: 127.0.0.1:${port}\r\nOrigin: ${origin}\r\n`;
  const withToken = `${from}X-Lumora-Token: ${token}\r\n`;
  const cases = [
    ["a call without the token", `POST /ipc/invoke HTTP/1.1\r\n${from}`, 403],
    ["a call with the token, beyond 32 MiB", `POST /ipc/invoke HTTP/1.1\r\n${withToken}`, 413],
    ["an upload without the token", `POST /ipc/upload-model?name=a.glb HTTP/1.1\r\n${from}`, 403],
    ["an upload with the token, beyond 200 MiB", `POST /ipc/upload-model?name=a.glb HTTP/1.1\r\n${withToken}`, 413],
    ["a motion upload without the token", `POST /ipc/upload-motion?figure=user-x&name=a.vrma HTTP/1.1\r\n${from}`, 403],
    ["a motion upload with the token, beyond 16 MiB", `POST /ipc/upload-motion?figure=user-x&name=a.vrma HTTP/1.1\r\n${withToken}`, 413],
    ["a page, which takes no body", `GET /main?token=${token} HTTP/1.1\r\n${from}`, 200],
    ["a method the shell does not serve", `PUT /ipc/invoke HTTP/1.1\r\n${withToken}`, 405],
  ];
  const bytes = 512 << 20;
  const limit = residentLimitMB(shell.pid, 48);
  for (const [what, head, status] of cases) {
    const watch = watchResident(shell.pid);
    const { sent, statusLine } = await flood(port, `${head}Content-Length: ${bytes}\r\n\r\n`, bytes);
    const peak = watch.stop();
    t.diagnostic(`${what}: ${statusLine || "reset"}, ${(sent / 2 ** 20).toFixed(0)} MiB sent, peak ${peak.toFixed(1)} MB (limit ${limit.toFixed(1)} MB)`);
    // Closed with the body unread, the connection is reset, which may reach the client before the answer.
    if (statusLine !== "") assert.match(statusLine, new RegExp(`^HTTP/1.1 ${status} `), what);
    assert.ok(sent < bytes, `${what}: the shell read the whole body`);
    assert.ok(peak < limit, `${what}: the shell grew to ${peak.toFixed(1)} MB (limit ${limit.toFixed(1)} MB)`);
  }
  assert.equal((await invokeIn(pages.main, "load_app_settings")).status, 200);
});

// Locked out, the calls would wait for good: the time limit ends the test as a failure instead.
test("slow clients holding connections open do not lock the pages out", { timeout: 60000 }, async (t) => {
  // Twelve connections that send a request's first bytes and then a byte now and then, never finishing.
  const sockets = [];
  const timers = [];
  t.after(() => {
    for (const timer of timers) clearInterval(timer);
    for (const socket of sockets) socket.destroy();
  });
  const port = Number(new URL(origin).port);
  for (let i = 0; i < 12; i += 1) {
    const socket = net.connect(port, "127.0.0.1");
    socket.on("error", () => {});
    socket.write("GET /main HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ");
    timers.push(setInterval(() => socket.write("a"), 2000));
    sockets.push(socket);
  }
  await eventually(() => acceptedAll(shell.pid, port, sockets), { what: "the shell to accept the twelve slow connections" });
  assert.equal((await invokeIn(pages.main, "load_app_settings")).status, 200);
  assert.equal((await invokeIn(pages.pet, "load_app_settings")).status, 200);
});

test("a figure lumora3d-cmd imported into LUMORA_APP_DATA_DIR is the browser shell's too when it is started with it", async (t) => {
  const env = { ...process.env, LUMORA_APP_DATA_DIR: join(work, "chosen") };
  const command = (name, args) => JSON.parse(execFileSync(join(dirname(shellPath), "lumora3d-cmd"), [name, JSON.stringify(args)], { env, encoding: "utf8" }));
  const model = join(repoRoot, "resources", "models", "tiny-orbit-rover-buddy", "model.glb");
  const { operationId } = command("import_custom_model", { sourcePath: model });
  command("save_custom_figure_metadata", { operationId, name: "Rover", description: "", displayConfig: {} });

  // Its XDG data folder is another, so only the variable leads it to the figure.
  const started = await startShell(join(work, "elsewhere"), { LUMORA_APP_DATA_DIR: env.LUMORA_APP_DATA_DIR });
  t.after(() => started.child.kill());
  const address = new URL(started.main);
  const reply = await fetch(`${address.origin}/ipc/invoke`, {
    method: "POST",
    headers: { "X-Lumora-Token": address.searchParams.get("token"), Origin: address.origin, "Content-Type": "application/json" },
    body: JSON.stringify({ command: "list_custom_figures", args: {} }),
  }).then((response) => response.json());
  assert.deepEqual(reply.result.map((figure) => figure.name), ["Rover"]);
});

// Sends one whole request on a raw socket, as any local program can, and gives the status line and body
// of the answer.
function rawExchange(port, request) {
  return new Promise((resolve, reject) => {
    // Written without ending our side: the shell ends the connection after its answer.
    const socket = net.connect(port, "127.0.0.1", () => socket.write(request));
    let answer = "";
    socket.on("data", (chunk) => (answer += chunk));
    socket.on("error", reject);
    socket.on("close", () => {
      const [head, ...body] = answer.split("\r\n\r\n");
      resolve({ statusLine: head.split("\r\n")[0], body: body.join("\r\n\r\n") });
    });
  });
}

// The test control once parsed its bodies with a throwing parser: each of these was a 500 carrying the
// parser's text in a header (and an object of answers was taken for its values).
test("a malformed body to the test control is answered with 400 and its reason, and changes nothing", async () => {
  const port = Number(new URL(origin).port);
  const monitor = { x: 0, y: 0, width: 2560, height: 1440, scaleFactor: 1 };
  await fetch(`${origin}/control/monitors`, { method: "POST", headers: { "X-Lumora-Token": token }, body: JSON.stringify([monitor]) });
  const cases = [
    ["monitors", "not JSON", "[{", "The body is not JSON: parse error at line 1, column 3: syntax error while parsing object key - unexpected end of input; expected string literal"],
    ["monitors", "no body", "", "The body is not JSON: parse error at line 1, column 1: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal"],
    ["monitors", "an object, not an array", '{"x":1}', "The body is not a JSON array"],
    ["monitors", "a monitor that is not an object", "[1]", "monitors[0] is not an object"],
    ["monitors", "a position of the wrong type", '[{"x":"left"}]', /^invalid args for test control request `monitors\[0\]`: `x` must be a 32-bit signed integer, found a string/],
    ["monitors", "a work area of the wrong type", '[{},{"workArea":{"height":-5}}]', /^invalid args for test control request `monitors\[1\]\.workArea`: `height` must be a non-negative integer/],
    ["dialog-answers", "an object, not an array", '{"path":"/a.glb"}', "The body is not a JSON array"],
  ];
  for (const [path, what, body, reason] of cases) {
    const answer = await rawExchange(port, `POST /control/${path} HTTP/1.1\r\nHost: 127.0.0.1:${port}\r\n` +
      `X-Lumora-Token: ${token}\r\nContent-Type: application/json\r\nContent-Length: ${Buffer.byteLength(body)}\r\n\r\n${body}`);
    assert.equal(answer.statusLine, "HTTP/1.1 400 Bad Request", what);
    // The member readers' own wording is theirs; it names the member and the monitor.
    if (reason instanceof RegExp) assert.match(answer.body, reason, what);
    else assert.equal(answer.body, reason, what);
  }
  const available = await framework(pages.main, "monitor.available");
  assert.deepEqual(available.result.map((m) => m.size), [{ width: 2560, height: 1440 }]);
  assert.equal((await invokeIn(pages.main, "load_app_settings")).status, 200);
});

test("exit_app ends the program with code 0", async () => {
  const ended = new Promise((resolve) => shell.once("exit", (code) => resolve(code)));
  const reply = await invokeIn(pages.main, "exit_app");
  assert.deepEqual(reply.body, { ok: true, result: null });
  assert.equal(await ended, 0);
});
