// Starting the browser shell and Debian's Chromium for the end-to-end tests.
import { spawn } from "node:child_process";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

export const repoRoot = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const shellPath = process.env.LUMORA3D_BROWSER ?? join(repoRoot, "build", "debug", "bin", "lumora3d-browser");

// Starts the shell with its data under `dataHome` (as XDG_DATA_HOME) and waits for the two page
// addresses it prints: { child, main, pet }.
export function startShell(dataHome) {
  return new Promise((resolve, reject) => {
    const child = spawn(shellPath, [], {
      env: { ...process.env, XDG_DATA_HOME: dataHome, LUMORA_BROWSER_PORT: "0", LUMORA_BROWSER_TEST_CONTROL: "1" },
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

export function launchBrowser() {
  return chromium.launch({
    executablePath: "/usr/bin/chromium",
    args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync"],
  });
}

// Changes the stored settings record through the page's own bridge, as the control panel's save does,
// so the page under test learns of it only through its settings poll.
export function storeSettings(page, changes) {
  return page.evaluate(async (changes) => {
    const config = JSON.parse(document.getElementById("lumora-bridge").textContent);
    const call = async (command, args) => {
      const response = await fetch("/ipc/invoke", {
        method: "POST", headers: { "Content-Type": "application/json", "X-Lumora-Token": config.token },
        body: JSON.stringify({ command, args, window: "pet" }),
      });
      const reply = await response.json();
      if (!reply.ok) throw new Error(`${command}: ${reply.error}`);
      return reply.result;
    };
    const stored = await call("load_app_settings", {});
    await call("save_app_settings", { settings: { ...stored, ...changes } });
  }, changes);
}
