// Starting the browser shell and Debian's Chromium for the end-to-end tests.
import { spawn } from "node:child_process";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

export const repoRoot = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
export const shellPath = process.env.LUMORA3D_BROWSER ?? join(repoRoot, "build", "debug", "bin", "lumora3d-browser");

// Starts the shell with its data under `dataHome` (as XDG_DATA_HOME), and `env` over the inherited
// environment (an asset host's settings, say), and waits for the two page addresses it prints:
// { child, main, pet }.
export function startShell(dataHome, env = {}) {
  return new Promise((resolve, reject) => {
    const child = spawn(shellPath, [], {
      // The configuration folder too, where starting at login keeps its entry.
      env: { ...process.env, ...env, XDG_DATA_HOME: dataHome, XDG_CONFIG_HOME: join(dataHome, "config"), LUMORA_BROWSER_PORT: "0", LUMORA_BROWSER_TEST_CONTROL: "1" },
      stdio: ["ignore", "pipe", "inherit"],
    });
    let output = "";
    child.stdout.on("data", (chunk) => {
      output += chunk;
      const main = output.match(/control panel: (\S+)/);
      const pet = output.match(/display case: +(\S+)/);
      if (main && pet) resolve({ child, main: main[1], pet: pet[1] });
    });
    child.on("exit", (code) => reject(new Error(`lumora3d-browser ended with ${code}: ${output}`)));
  });
}

// Media may play without a click, as the desktop shell's web views allow (the panel's music starts with it).
// The official asset host's name leads to loopback, where a test's private asset host (asset_host.mjs)
// listens on a port of its own, as a debug build's core is led there: pages read update manifests from it.
export const CHROMIUM_ARGUMENTS = ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
  "--disable-background-networking", "--disable-component-update", "--disable-sync",
  "--autoplay-policy=no-user-gesture-required", "--host-resolver-rules=MAP assets.lumora3d.example 127.0.0.1"];

export function launchBrowser() {
  return chromium.launch({ executablePath: "/usr/bin/chromium", args: CHROMIUM_ARGUMENTS });
}

// Calls a core command from inside `page` through its own bridge, as its document does; the result, or
// an error with the core's text.
export function callCore(page, command, args = {}) {
  return page.evaluate(async ({ command, args }) => {
    const config = JSON.parse(document.getElementById("lumora-bridge").textContent);
    const response = await fetch("/ipc/invoke", {
      method: "POST", headers: { "Content-Type": "application/json", "X-Lumora-Token": config.token },
      body: JSON.stringify({ command, args, window: config.label }),
    });
    const reply = await response.json();
    if (!reply.ok) throw new Error(`${command}: ${reply.error}`);
    return reply.result;
  }, { command, args });
}

// Calls a framework operation from inside `page`, as the document's bridge does; the reply's body.
export function framework(page, op, args = {}) {
  return page.evaluate(
    async ({ op, args }) => {
      const config = JSON.parse(document.getElementById("lumora-bridge").textContent);
      const response = await fetch("/ipc/framework", {
        method: "POST",
        headers: { "Content-Type": "application/json", "X-Lumora-Token": config.token },
        body: JSON.stringify({ op, window: config.label, args }),
      });
      return response.json();
    },
    { op, args },
  );
}

// Waits until `predicate(arg)` holds in `page`; its value then. Polled on a timer rather than on animation
// frames (Playwright's default): a display case at rest asks for no frames, and headless Chromium then
// may run none, so a frame-polled wait can outlast a condition that became true long ago.
export function pageCondition(page, predicate, arg, options = {}) {
  return page.waitForFunction(predicate, arg, { polling: 100, ...options });
}

// Changes the stored settings record through the page's own bridge, as the other window's save does, so
// the page under test learns of it as it would of that window's change (the saved event).
export async function storeSettings(page, changes) {
  const stored = await callCore(page, "load_app_settings");
  await callCore(page, "save_app_settings", { settings: { ...stored, ...changes } });
}

// Asks the shell's test control endpoint (`path` under /control/, with `body` as JSON when given) and
// returns its answer: every virtual window's state, the opened addresses and the exit code.
export async function shellControl(shell, path = "windows", body = undefined) {
  const address = new URL(shell.pet);
  const response = await fetch(`${address.origin}/control/${path}`, {
    method: body === undefined ? "GET" : "POST",
    headers: { "X-Lumora-Token": address.searchParams.get("token"), "Content-Type": "application/json" },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  if (!response.ok) throw new Error(`control/${path}: ${response.status}`);
  return response.json();
}
