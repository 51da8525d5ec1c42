// The pointer and the window's moves in the browser shell, which has no pointer of the whole screen: its
// answer to follow_pointer sends the display case to the page's own pointer events, which feed the pointer
// target while a figure wants it and "Eyes follow the pointer" is on; the virtual window's moves reach
// the page as steps. Usage: LUMORA3D_BROWSER=<path to lumora3d-browser> node --test
import { test } from "node:test";
import assert from "node:assert/strict";
import { openSingleDisplay } from "./display.mjs";
import { browserSession } from "./session.mjs";
import { callCore, framework, pageCondition, storeSettings } from "./shell.mjs";
import { eventually } from "./eventually.mjs";

const session = browserSession("lumora-pointer-");
const STILL = { autoRotate: false, autoRotatePreferenceSet: true, displayEffectEnabled: false, stageOffsetMigrationVersion: 1 };

const pointerIs = (pet, expected) =>
  pageCondition(pet, (expected) => JSON.stringify(window.__lumoraTest.pointerTarget.getState().pointer) === JSON.stringify(expected), expected);
const pointer = (pet) => pet.evaluate(() => window.__lumoraTest.pointerTarget.getState().pointer);

// Moves the mouse to x, y (from a pixel beside it, so that each try is a move) until the page's pointer
// target is there: the follow starts a call to the core after the demand or the setting, so a first move
// may come before the page listens.
const followedTo = (pet, x, y) =>
  eventually(
    async () => {
      await pet.mouse.move(x + 1, y);
      await pet.mouse.move(x, y);
      return pointer(pet);
    },
    { until: (seen) => seen?.x === x && seen?.y === y, what: `the pointer target at ${x}, ${y}` },
  );

test("the page's own pointer feeds the pointer target while a figure wants it and the setting is on", async (t) => {
  const { pet } = await openSingleDisplay(session, t, STILL);
  assert.deepEqual(await callCore(pet, "follow_pointer", { on: true }), { global: false });

  await pet.evaluate(() => {
    window.__releasePointer = window.__lumoraTest.wantPointer();
  });
  await followedTo(pet, 40, 300);
  await pet.mouse.move(250, 12);
  await pointerIs(pet, { x: 250, y: 12 });

  await storeSettings(pet, { eyesFollowPointer: false });
  await pointerIs(pet, null);
  await pet.mouse.move(100, 100);
  assert.equal(await pointer(pet), null);
  await storeSettings(pet, { eyesFollowPointer: true });
  await followedTo(pet, 120, 90);

  await pet.evaluate(() => window.__releasePointer());
  await pointerIs(pet, null);
  await pet.mouse.move(10, 10);
  assert.equal(await pointer(pet), null);
});

test("the virtual window's moves reach the page as steps", async (t) => {
  const { pet } = await openSingleDisplay(session, t, STILL);
  await pet.evaluate(() => {
    window.__steps = [];
    window.__lumoraTest.onWindowMoved((dx, dy) => window.__steps.push([dx, dy]));
  });
  // The first move only tells where the window stands.
  for (const [x, y] of [[1500, 600], [1420, 640], [1420, 640], [1000, 200]]) {
    assert.equal((await framework(pet, "window.setPosition", { x, y, logical: true })).ok, true);
  }
  await pageCondition(pet, () => window.__steps.length === 2);
  assert.deepEqual(await pet.evaluate(() => window.__steps), [[-80, 40], [-420, -440]]);
});
