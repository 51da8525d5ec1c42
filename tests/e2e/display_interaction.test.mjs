// The display case under the user's hands, in Debian's Chromium against the browser shell, judged from
// pictures of /pet and the virtual window's state: a click on the figure starts the interaction with its
// sound (a click beside it sounds nothing), a wheel step towards the user shrinks the window around its
// centre, the right-click menu opens inside the window and hides it, Ctrl-drag turns the figure while a
// plain drag leaves it as it was, and a custom figure's own clips play: idle, the reaction on a click,
// then idle again.
// Usage: LUMORA3D_BROWSER=<path to lumora3d-browser> node --test
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { writeBoxWithClips } from "./glb_fixture.mjs";
import { CALM_DISPLAY } from "./panel.mjs";
import { drawnBounds, picture, pictureDifference, pictureWhen, settledPicture } from "./pixels.mjs";
import { browserSession } from "./session.mjs";
import { callCore, pageCondition, shellControl, storeSettings } from "./shell.mjs";
import { eventually } from "./eventually.mjs";

const WINDOW = { width: 264, height: 330 };
const MONITOR = { x: 0, y: 0, width: 1920, height: 1080, scaleFactor: 1 };
// Where the window first rests: 36 px from the monitor's right edge and 48 from its bottom.
const CORNER = { x: 1920 - 264 - 36, y: 1080 - 330 - 48 };
// Software rendering of a figure takes a while a picture.
const PICTURE_WAIT = 30000;
const session = browserSession("lumora-interaction-");

// Counts the oscillators the page's audio starts (each feedback sound starts one) in window.__sounds.
function countSounds() {
  window.__sounds = 0;
  const PageAudioContext = window.AudioContext;
  window.AudioContext = class extends PageAudioContext {
    createOscillator() {
      const oscillator = super.createOscillator();
      const start = oscillator.start.bind(oscillator);
      oscillator.start = (...when) => {
        window.__sounds += 1;
        return start(...when);
      };
      return oscillator;
    }
  };
}

// The display case at the window's size, with `settings` stored as the panel saves them and read by the
// page, calm (no turning, no effects, no music) and in Chinese: { shell, pet }.
async function openDisplay(t, settings = {}) {
  const { shell } = await session.startShellFor(t);
  await shellControl(shell, "monitors", [MONITOR]);
  const pet = await session.browser.newPage({ viewport: WINDOW });
  t.after(() => pet.close());
  await pet.addInitScript(countSounds);
  await pet.goto(shell.pet);
  await pageCondition(pet, () => window.__lumoraTest !== undefined);
  const stored = { language: "zh", ...CALM_DISPLAY, ...settings };
  await storeSettings(pet, stored);
  await pageCondition(pet, (stored) => {
    const state = window.__lumoraTest.settings.getState();
    return Object.entries(stored).every(([key, value]) => JSON.stringify(state[key]) === JSON.stringify(value));
  }, stored);
  // Counts the changes of the interaction flag in window.__interactionChanges. A figure without a
  // reaction clip ends an interaction while the store still reports its start, so a listener may see
  // only the end.
  await pet.evaluate(() => {
    window.__interactionChanges = 0;
    window.__lumoraTest.settings.subscribe((state, previous) => {
      if (state.isInteracting !== previous.isInteracting) window.__interactionChanges += 1;
    });
  });
  return { shell, pet };
}

const petWindow = async (shell) => (await shellControl(shell)).windows.pet;
const centreOf = ({ position, size }) => ({ x: position.x + size.width / 2, y: position.y + size.height / 2 });
const counts = (pet) => pet.evaluate(() => ({ sounds: window.__sounds, interactionChanges: window.__interactionChanges }));

// A point on the figure's body: the middle of the drawn shape, a third of the way down.
function onFigure(shot) {
  const box = drawnBounds(shot);
  return { x: Math.round((box.left + box.right) / 2), y: Math.round(box.top + (box.bottom - box.top) / 3) };
}

test("a click on the figure starts the interaction and sounds; a click beside it sounds nothing", async (t) => {
  const { pet } = await openDisplay(t, { soundEnabled: true });
  const shot = await settledPicture(pet, 2000, PICTURE_WAIT);

  await pet.mouse.click(4, 4);
  // The click beside the figure reached the page (the window's own click may start an interaction), yet
  // found no figure to sound.
  await pet.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  assert.equal((await counts(pet)).sounds, 0);

  const before = await counts(pet);
  const at = onFigure(shot);
  await pet.mouse.click(at.x, at.y);
  await eventually(() => counts(pet), { until: (now) => now.sounds === 1 && now.interactionChanges > before.interactionChanges, what: "sounds and interactions" });
  // The default figure has no reaction clip, so the interaction ends as soon as it starts.
  await pageCondition(pet, () => !window.__lumoraTest.settings.getState().isInteracting);
});

test("a wheel step towards the user shrinks the window from 264 x 330 to 252 x 315 around its centre", async (t) => {
  const { shell, pet } = await openDisplay(t);
  const atRest = (pet) => pet.position.x === CORNER.x && pet.position.y === CORNER.y && pet.size.width === 264;
  const before = await eventually(() => petWindow(shell), { until: atRest, what: "the window in its corner" });
  await settledPicture(pet, 2000, PICTURE_WAIT);
  await pet.mouse.move(132, 165);
  await pet.mouse.wheel(0, 100);
  await pageCondition(pet, () => window.__lumoraTest.settings.getState().singleWindowSize === 1.05);
  // The centre stays, to the half pixel that rounding the new position costs.
  const recentred = (pet) =>
    pet.size.width === 252 && pet.size.height === 315 && Math.abs(centreOf(pet).x - centreOf(before).x) <= 0.5 &&
    Math.abs(centreOf(pet).y - centreOf(before).y) <= 0.5;
  await eventually(() => petWindow(shell), { until: recentred, what: "the window recentred" });
});

test("Shift+wheel draws the figure from farther away, keeps the window's size, and a resized page keeps that", async (t) => {
  const { shell, pet } = await openDisplay(t);
  const widthShare = (shot) => (drawnBounds(shot).right - drawnBounds(shot).left + 1) / shot.width;
  const near = widthShare(await settledPicture(pet, 2000, PICTURE_WAIT));
  await pet.keyboard.down("Shift");
  await pet.mouse.move(132, 165);
  await pet.mouse.wheel(0, 300);
  await pet.keyboard.up("Shift");
  const far = widthShare(await pictureWhen(pet, (shot) => widthShare(shot) < 0.85 * near, PICTURE_WAIT));
  assert.equal(await pet.evaluate(() => window.__lumoraTest.settings.getState().singleWindowSize), 1.1);
  assert.deepEqual((await petWindow(shell)).size, WINDOW);
  // A new size fits the stage again, from the camera's default distance: the figure stays as far.
  await pet.setViewportSize({ width: 240, height: 300 });
  const refitted = await settledPicture(pet, 1000, PICTURE_WAIT);
  assert.equal(refitted.width, 240);
  assert.ok(Math.abs(widthShare(refitted) - far) < 0.05, `${widthShare(refitted)} of the width, ${far} before`);
});

test("a right-click 20 px from the right edge opens the menu inside the window, and 隐藏模型窗口 hides it", async (t) => {
  const { shell, pet } = await openDisplay(t);
  await settledPicture(pet, 2000, PICTURE_WAIT);
  await pet.mouse.click(WINDOW.width - 20, 100, { button: "right" });
  const menu = pet.getByRole("menu");
  const box = await menu.boundingBox();
  assert.equal(box.x + box.width, WINDOW.width);
  assert.equal(box.y, 100);
  assert.ok(box.y + box.height <= WINDOW.height, `menu reaches ${box.y + box.height}`);
  assert.deepEqual(await menu.getByRole("menuitem").allTextContents(), ["打开控制面板", "隐藏模型窗口", "取消"]);

  assert.equal((await petWindow(shell)).visible, true);
  await menu.getByRole("menuitem", { name: "隐藏模型窗口" }).click();
  await menu.waitFor({ state: "detached" });
  await eventually(() => petWindow(shell), { until: (pet) => pet.visible === false, what: "the window hidden" });
});

test("Ctrl-drag turns the figure while a plain drag leaves it as it was (and moves the window)", async (t) => {
  const { shell, pet } = await openDisplay(t);
  const still = await settledPicture(pet, 2000, PICTURE_WAIT);
  const at = onFigure(still);
  const drag = async (modifier) => {
    if (modifier) await pet.keyboard.down(modifier);
    await pet.mouse.move(at.x, at.y);
    await pet.mouse.down();
    for (let step = 1; step <= 8; step += 1) await pet.mouse.move(at.x + 10 * step, at.y);
    await pet.mouse.up();
    if (modifier) await pet.keyboard.up(modifier);
  };

  const placed = await petWindow(shell);
  await drag(null);
  // The window took the drag; the figure in it did not turn.
  await eventually(() => petWindow(shell), { until: (pet) => pet.position.x !== placed.position.x, what: "the window after a plain drag" });
  const afterPlainDrag = await settledPicture(pet, 2000, PICTURE_WAIT);
  assert.ok(pictureDifference(still, afterPlainDrag) < 0.25, `a plain drag changed ${pictureDifference(still, afterPlainDrag)} of the picture`);

  const moved = await petWindow(shell);
  await drag("Control");
  await pictureWhen(pet, (shot) => pictureDifference(afterPlainDrag, shot) > 0.4, PICTURE_WAIT);
  assert.deepEqual((await petWindow(shell)).position, moved.position, "Ctrl-drag moved the window");
});

test("a custom figure with clips plays its idle clip, its reaction on a click, then idles again", async (t) => {
  // A box that its idle clip makes slim and its reaction clip ("Jump") squashes flat, each within the
  // unit box the figure is fitted by; the first clip ("Walk") leaves it a plain box and is not the idle one.
  const work = mkdtempSync(join(tmpdir(), "lumora-clips-"));
  t.after(() => rmSync(work, { recursive: true, force: true }));
  const source = join(work, "clip-box.glb");
  const slim = [0.55, 1, 0.55];
  const flat = [1, 0.4, 1];
  const plain = [1, 1, 1];
  writeBoxWithClips(source, {
    Walk: [[0, plain], [1, plain]],
    Idle: [[0, slim], [2, slim]],
    Jump: [[0, slim], [0.3, flat], [2.7, flat], [3, slim]],
  });

  const { pet } = await openDisplay(t, { displayBaseEnabled: false });
  const preview = await callCore(pet, "import_custom_model", { sourcePath: source });
  const record = await callCore(pet, "save_custom_figure_metadata", {
    operationId: preview.operationId, name: "Clip box", description: "", displayConfig: {},
  });
  await storeSettings(pet, {
    currentPet: { id: record.id, name: record.name, rarity: "LOCAL", modelPath: "", animations: {}, displayConfig: record.displayConfig, sourceKind: "custom" },
  });
  // The display case opens anew on the stored figure, as after a restart, rather than following the
  // change live (which the settings tests cover).
  await pet.reload();
  await pageCondition(pet, (id) => window.__lumoraTest?.settings.getState().currentPet.id === id, record.id).catch(async () => {
    const seen = await pet.evaluate(() => ({
      visibility: document.visibilityState,
      current: window.__lumoraTest?.settings.getState().currentPet.id,
      figures: window.__lumoraTest?.customFigures.getState().figures.map((figure) => figure.id),
    }));
    assert.fail(`the display case never showed ${record.id}: ${JSON.stringify(seen)}`);
  });

  // Height over width of the drawn box (about 0.8 plain, 1.5 slim and 0.5 flat), once the picture is the
  // orange box rather than the figure before it or the loading ring.
  const aspect = (shot) => {
    const box = drawnBounds(shot);
    if (box === null || box.count < 1500) return null;
    let orange = 0;
    for (let i = 0; i < shot.rgba.length; i += 4) {
      const [r, g, b, a] = shot.rgba.subarray(i, i + 4);
      if (a >= 24 && r > 180 && r - b > 60 && g > b) orange += 1;
    }
    return orange < 0.9 * box.count ? null : (box.bottom - box.top + 1) / (box.right - box.left + 1);
  };
  // Waits until the box's shape is what `accept` likes; fails saying which shape it waited for and the last seen.
  let seen = null;
  const shapeBecomes = (what, accept) =>
    pictureWhen(pet, (shot) => accept((seen = aspect(shot))), PICTURE_WAIT).catch(() => assert.fail(`never ${what}: last ${seen}`));
  const idle = await shapeBecomes("slim at first", (shape) => shape > 1.2);
  const at = onFigure(idle);
  await pet.mouse.click(at.x, at.y);
  await shapeBecomes("flat after the click", (shape) => shape !== null && shape < 0.65);
  await shapeBecomes("slim again", (shape) => shape > 1.2);
  await pageCondition(pet, () => !window.__lumoraTest.settings.getState().isInteracting);
});
