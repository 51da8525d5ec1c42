// The display case as an object on the desktop, in Debian's Chromium against the browser shell: the
// virtual window's size for its mode and factor (kept around its centre), its default place in the
// bottom-right corner of the work area where it is first shown, a saved place brought back inside the work area, a second
// monitor at scale factor 2, a click that starts the interaction and a drag that moves the window and
// saves where it was left. Judged from the virtual window's state and the saved position.
// Usage: LUMORA3D_BROWSER=<path to lumora3d-browser> node --test
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { browserSession } from "./session.mjs";
import { callCore, pageCondition, shellControl } from "./shell.mjs";
import { eventually } from "./eventually.mjs";

const session = browserSession("lumora-window-");

// A 1920 x 1080 monitor whose work area leaves room for a dock on the right and a panel below.
const DOCKED = { x: 0, y: 0, width: 1920, height: 1080, scaleFactor: 1, workArea: { x: 0, y: 0, width: 1856, height: 1000 } };

// A shell on `monitors` whose data folder may hold a saved position, with the display case open once
// its document runs: { shell, pet, dataDir }.
async function openDisplay(t, { monitors = [DOCKED], saved = null } = {}) {
  const prepare = (dataDir) => {
    if (saved !== null) writeFileSync(join(dataDir, "window_position.json"), JSON.stringify(saved));
  };
  const { shell, dataDir } = await session.startShellFor(t, prepare);
  await shellControl(shell, "monitors", monitors);
  const pet = await session.browser.newPage({ viewport: { width: 264, height: 330 } });
  t.after(() => pet.close());
  await pet.goto(shell.pet);
  await pageCondition(pet, () => window.__lumoraTest !== undefined);
  return { shell, pet, dataDir };
}

const savedPosition = (dataDir) => {
  try {
    return JSON.parse(readFileSync(join(dataDir, "window_position.json"), "utf8"));
  } catch {
    return null;
  }
};

// Waits until `read()` gives `expected` (compared as JSON).
const until = (read, expected, what) => eventually(read, {
  until: (seen) => JSON.stringify(seen) === JSON.stringify(expected), what: `${what} to be ${JSON.stringify(expected)}`,
});

const petWindow = async (shell) => (await shellControl(shell)).windows.pet;

// Waits until the display case's virtual window stands at `position` with `size`.
const windowBecomes = (shell, position, size) =>
  until(async () => (({ position, size }) => ({ position, size }))(await petWindow(shell)), { position, size }, "the display case");

const savedBecomes = (dataDir, position) => until(() => savedPosition(dataDir), position, "the saved position");

const SINGLE = { width: 264, height: 330 };

// The display case's virtual window as it is first seen shown: { position, size }.
async function firstShown(shell, timeout = 15000) {
  const { position, size } = await eventually(() => petWindow(shell), {
    timeout,
    interval: 20,
    until: (pet) => pet.visible,
    what: "the display case to be shown",
  });
  return { position, size };
}

test("without a saved position the window is shown at 264 x 330 in the work area's corner, and grows around its centre", async (t) => {
  const { shell, pet, dataDir } = await openDisplay(t);
  // 36 from the work area's right edge and 48 from its bottom (not the monitor's), and saved; the core
  // made it hidden, and it is shown only there.
  const corner = { x: 1856 - 264 - 36, y: 1000 - 330 - 48 };
  assert.deepEqual(await firstShown(shell), { position: corner, size: SINGLE });
  await windowBecomes(shell, corner, SINGLE);
  await savedBecomes(dataDir, corner);

  await pet.evaluate(() => window.__lumoraTest.settings.getState().setSingleWindowSize(1.2));
  await windowBecomes(shell, { x: corner.x - 12, y: corner.y - 15 }, { width: 288, height: 360 });
});

test("a saved place on a monitor that is gone comes back 24 pixels inside the work area and is saved", async (t) => {
  const { shell, pet, dataDir } = await openDisplay(t, { saved: { x: 2600, y: 300 } });
  const inside = { x: 1856 - 264 - 24, y: 300 };
  await windowBecomes(shell, inside, SINGLE);
  await savedBecomes(dataDir, inside);
  assert.deepEqual(await callCore(pet, "load_window_position"), [inside.x, inside.y]);
});

test("on a second monitor at scale factor 2 the window is twice its logical size and kept inside that monitor's work area", async (t) => {
  const second = { x: 1920, y: 0, width: 3840, height: 2160, scaleFactor: 2, workArea: { x: 1920, y: 0, width: 3840, height: 2100 } };
  // Left near that monitor's bottom-right corner: its centre is on it, its edges past the work area.
  const { shell, pet, dataDir } = await openDisplay(t, { monitors: [DOCKED, second], saved: { x: 5400, y: 1700 } });
  const inside = { x: 1920 + 3840 - 528 - 24, y: 2100 - 660 - 24 };
  await windowBecomes(shell, inside, { width: 528, height: 660 });
  await savedBecomes(dataDir, inside);

  // A larger factor grows it around its centre, in physical pixels of that monitor.
  await pet.evaluate(() => window.__lumoraTest.settings.getState().setSingleWindowSize(1.2));
  await windowBecomes(shell, { x: inside.x - 24, y: inside.y - 30 }, { width: 576, height: 720 });
});

// A left press at `from` and its release `ms` later at `to`, each input carrying the time it happened:
// a page busy drawing handles inputs late, and Playwright's own mouse waits for each to be handled.
async function timedPress(page, from, to, ms) {
  const cdp = await page.context().newCDPSession(page);
  const start = Date.now() / 1000;
  const input = (type, [x, y], at, extra) =>
    cdp.send("Input.dispatchMouseEvent", { type, x, y, timestamp: start + at / 1000, button: "left", clickCount: 1, ...extra });
  await input("mouseMoved", from, 0, { button: "none", clickCount: 0 });
  await input("mousePressed", from, 1, { buttons: 1 });
  await input("mouseMoved", to, 1 + ms / 2, { buttons: 1 });
  await input("mouseReleased", to, 1 + ms, {});
  await cdp.detach();
}

test("a press released within 300 ms and 6 pixels starts the interaction; 7 pixels or 300 ms do not", async (t) => {
  const { shell, pet } = await openDisplay(t);
  await windowBecomes(shell, { x: 1556, y: 622 }, SINGLE);
  // The interaction may end within the update that starts it (a figure without a reaction clip ends it
  // at once), so a listener may see only its end: either side being true counts as one start.
  await pet.evaluate(() => {
    let interacting = false;
    window.__interactions = 0;
    window.__lumoraTest.settings.subscribe((state, previous) => {
      if (!interacting && (state.isInteracting || previous.isInteracting)) window.__interactions += 1;
      interacting = state.isInteracting;
    });
  });
  // Away from the figure, so only the window's own click handling can start it.
  for (const { moved, ms, starts } of [
    { moved: 6, ms: 120, starts: true },
    { moved: 7, ms: 120, starts: false },
    // Past the limit by a margin: the page's clock is coarsened with jitter, so exactly 300 ms can read as 299.9.
    { moved: 0, ms: 330, starts: false },
  ]) {
    await pet.evaluate(() => {
      window.__lumoraTest.settings.getState().setInteracting(false);
      window.__interactions = 0;
    });
    await timedPress(pet, [14, 40], [14 + moved, 40], ms);
    assert.equal(await pet.evaluate(() => window.__interactions), starts ? 1 : 0, `moved ${moved} px in ${ms} ms`);
  }
});

test("a drag moves the window with the pointer and saves where it was let go", async (t) => {
  const { shell, pet, dataDir } = await openDisplay(t);
  await windowBecomes(shell, { x: 1556, y: 622 }, SINGLE);
  await pet.mouse.move(130, 160);
  await pet.mouse.down();
  await pet.mouse.move(30, 60, { steps: 10 });
  await pet.mouse.up();
  const moved = { x: 1556 - 100, y: 622 - 100 };
  await windowBecomes(shell, moved, SINGLE);
  await savedBecomes(dataDir, moved);
  assert.equal(await pet.evaluate(() => window.__lumoraTest.settings.getState().isInteracting), false);
});
