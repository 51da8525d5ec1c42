// What the end-to-end files share: one Chromium and one scratch folder for all tests of a file, gone
// after them, and a browser shell per test with a data folder of its own.
import { after, before } from "node:test";
import { mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launchBrowser, startShell } from "./shell.mjs";

export function browserSession(prefix) {
  const work = mkdtempSync(join(tmpdir(), prefix));
  let browser;
  before(async () => {
    browser = await launchBrowser();
  });
  after(async () => {
    await browser?.close();
    rmSync(work, { recursive: true, force: true });
  });
  return {
    get browser() {
      return browser;
    },
    // A shell whose data folder `prepare(dataDir)` may fill first, with `env` added to its environment,
    // stopped after test `t`: { shell, dataDir } with shell as startShell gives it.
    async startShellFor(t, prepare = () => {}, env = {}) {
      const dataHome = mkdtempSync(join(work, "home-"));
      const dataDir = join(dataHome, "com.tesso.desktop-display");
      mkdirSync(dataDir, { recursive: true });
      prepare(dataDir);
      const shell = await startShell(dataHome, env);
      t.after(() => shell.child.kill());
      return { shell, dataDir };
    },
  };
}
