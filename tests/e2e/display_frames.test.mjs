// What the display case costs at rest, in Debian's Chromium against the browser shell, read from the
// scene's frame counter: out of sight it draws nothing and draws again as soon as it is shown; with
// auto-rotation and the effects off it hardly draws while the figure's bob still moves the picture; and
// the frame budget caps what auto-rotation draws.
// Usage: LUMORA3D_BROWSER=<path to lumora3d-browser> node --test
import { test } from "node:test";
import assert from "node:assert/strict";
import { framesDrawn, framesIn, openSingleDisplay, quietFrames } from "./display.mjs";
import { browserSession } from "./session.mjs";
import { callCore, framework, pageCondition } from "./shell.mjs";

const session = browserSession("lumora-frames-");

// /pet with `settings` stored, once the figure shows: the page.
const openDisplay = async (t, settings) => (await openSingleDisplay(session, t, settings)).pet;

// How far the canvas is lifted now, in CSS pixels (0 when it is not moved).
const pictureLift = (page) =>
  page.evaluate(() => {
    const transform = getComputedStyle(document.querySelector("canvas")).transform;
    return transform === "none" ? 0 : -new DOMMatrixReadOnly(transform).m42;
  });

test("out of sight the display case draws nothing, and it draws again as soon as it is shown", async (t) => {
  // Auto-rotation would have it draw all the time.
  const pet = await openDisplay(t, { autoRotate: true, autoRotatePreferenceSet: true });
  assert.ok((await framesIn(pet, 1)) > 0, "auto-rotation draws");

  assert.equal((await framework(pet, "window.hide")).ok, true);
  await quietFrames(pet, 500);
  assert.equal(await framesIn(pet, 3), 0, "a hidden display case draws no frame for 3 s");

  const hidden = await framesDrawn(pet);
  await callCore(pet, "show_pet_window", {});
  await pageCondition(pet, (hidden) => window.__lumoraTest.sceneFramesDrawn() > hidden, hidden, { timeout: 5000 });
});

test("at rest with auto-rotation and the effects off, the scene is hardly drawn while the bob still lifts the picture", async (t) => {
  const pet = await openDisplay(t, { autoRotate: false, autoRotatePreferenceSet: true, displayEffectEnabled: false });
  await quietFrames(pet, 1000);
  // A rate and the bob's reach over four seconds: the span and the pause between samples are fixed.
  const lifts = [];
  const before = await framesDrawn(pet);
  const started = Date.now();
  while (Date.now() - started < 4000) {
    lifts.push(await pictureLift(pet));
    await pet.waitForTimeout(200);
  }
  const perSecond = ((await framesDrawn(pet)) - before) / ((Date.now() - started) / 1000);
  assert.ok(perSecond < 2, `${perSecond.toFixed(1)} scene frames a second at rest`);
  // The bob lifts the figure by a pixel or two, a pixel at a time, and lets it down again.
  const [lowest, highest] = [Math.min(...lifts), Math.max(...lifts)];
  assert.ok(highest - lowest >= 1, `the picture moved between ${lowest} and ${highest} pixels`);
});

test("under the power saver budget auto-rotation draws at most 15 frames a second", async (t) => {
  const pet = await openDisplay(t, { autoRotate: true, autoRotatePreferenceSet: true, displayEffectEnabled: false, displayFrameBudget: "saver" });
  const frames = await framesIn(pet, 3);
  // A capped frame is asked for a few milliseconds early, to meet a paced screen refresh; headless
  // Chromium does not pace them, so up to about 16 a second may come.
  assert.ok(frames > 0 && frames <= 3 * 16 + 2, `${frames} frames in 3 s`);
});
