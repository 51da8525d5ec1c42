// One running copy per data folder in the browser shell: a second lumora3d-browser on the same data ends
// with 0, saying so, and the running copy's control panel (its virtual main window) is shown, as its page
// hears; a second start in a display-case-only mode shows nothing; one on other data runs beside it.
// Usage: LUMORA3D_BROWSER=<path to lumora3d-browser> node --test
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { join } from "node:path";
import { eventually } from "./eventually.mjs";
import { browserSession } from "./session.mjs";
import { pageCondition, shellControl, shellPath } from "./shell.mjs";

const session = browserSession("lumora-single-instance-");

// Starts the shell again on the data under `dataHome`; resolves with its exit code and what it printed,
// or rejects when it runs on past `timeout` (as a second copy would).
function startAgain(dataHome, env = {}, timeout = 30000) {
  return new Promise((resolve, reject) => {
    const environment = { ...process.env, XDG_DATA_HOME: dataHome, LUMORA_BROWSER_PORT: "0", ...env };
    if (!("TESSO_START_MODE" in env)) delete environment.TESSO_START_MODE;
    execFile(shellPath, [], { env: environment, timeout, killSignal: "SIGKILL" }, (error, stdout) => {
      if (error && error.killed) reject(new Error(`the second start ran on: ${stdout}`));
      else resolve({ code: error ? error.code : 0, stdout });
    });
  });
}

// Keeps the window events the shell streams to `page` in window.__windowEvents.
function hearWindowEvents(page) {
  return page.evaluate(
    () =>
      new Promise((resolve) => {
        const config = JSON.parse(document.getElementById("lumora-bridge").textContent);
        window.__windowEvents = [];
        const source = new EventSource(`/ipc/events?token=${config.token}&window=${config.label}`);
        source.addEventListener("lumora-event", (event) => {
          const message = JSON.parse(event.data);
          if (message.event === "window-visibility-changed") window.__windowEvents.push(message.payload);
        });
        source.onopen = () => resolve();
      }),
  );
}

test("a second start on the same data shows the running copy's control panel and ends with 0", async (t) => {
  const { shell, dataDir } = await session.startShellFor(t, () => {}, { TESSO_START_MODE: "pet" });
  const dataHome = join(dataDir, "..");
  const main = await session.browser.newPage();
  t.after(() => main.close());
  await main.goto(shell.main);
  await hearWindowEvents(main);
  assert.equal((await shellControl(shell)).windows.main.visible, false);

  for (const mode of ["pet-only", "pet"]) {
    assert.deepEqual(await startAgain(dataHome, { TESSO_START_MODE: mode }), {
      code: 0,
      stdout: "Lumora3D is already running; nothing new is shown in this start mode.\n",
    });
  }
  // What a start asks is done before it is told so, and so before it ends.
  assert.equal((await shellControl(shell)).windows.main.visible, false);

  assert.deepEqual(await startAgain(dataHome), {
    code: 0,
    stdout: "Lumora3D is already running; its control panel is shown.\n",
  });
  const shown = await eventually(async () => (await shellControl(shell)).windows.main, {
    until: (state) => state.visible,
    what: "the control panel to be shown",
  });
  assert.equal(shown.focused, true);
  await pageCondition(main, () => window.__windowEvents.some((payload) => payload.visible === true));
  // The running copy is the one it was, still serving its pages.
  assert.equal(shell.child.exitCode, null);
});

test("a copy on other data runs beside the first", async (t) => {
  const first = await session.startShellFor(t);
  const second = await session.startShellFor(t);
  assert.notEqual(first.shell.main, second.shell.main);
  assert.equal(first.shell.child.exitCode, null);
  assert.equal(second.shell.child.exitCode, null);
});
