// Click-through in Debian's Chromium against the browser shell, whose virtual window records the input
// region the display case last asked for: with the setting on it covers the drawn figure and leaves the
// bare corners out, the whole window takes the mouse again while a button is held or the context menu
// is open, and with the setting off it is the whole window. At rest the reads add no frames.
// Usage: LUMORA3D_BROWSER=<path to lumora3d-browser> node --test
import { test } from "node:test";
import assert from "node:assert/strict";
import { framesIn, openSingleDisplay, quietFrames } from "./display.mjs";
import { drawnBounds, picture } from "./pixels.mjs";
import { browserSession } from "./session.mjs";
import { pageCondition, shellControl, storeSettings } from "./shell.mjs";
import { eventually } from "./eventually.mjs";

const session = browserSession("lumora-click-through-");
// The stage offsets counted as migrated, so the page saves nothing of its own that could race the
// test's later change of the stored record.
const STILL = { autoRotate: false, autoRotatePreferenceSet: true, displayEffectEnabled: false, stageOffsetMigrationVersion: 1 };

const inputRegion = async (shell) => (await shellControl(shell)).windows.pet.inputRegion;

const waitForRegion = (shell, accept, what) => eventually(() => inputRegion(shell), { until: accept, what });

const inside = (rects, x, y) => rects.some((r) => x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height);
const aRegion = (region) => Array.isArray(region) && region.length > 0;

const openDisplay = (t, settings) => openSingleDisplay(session, t, settings);

test("with click-through on, the window takes the mouse over the figure only", async (t) => {
  const { shell, pet } = await openDisplay(t, { ...STILL, displayClickThrough: true });
  const region = await waitForRegion(shell, aRegion, "a region around the figure");

  // Every drawn pixel lies inside the region, the bare corners outside it.
  const shot = await picture(pet);
  const figure = drawnBounds(shot);
  let outside = 0;
  for (let y = 0; y < shot.height; y += 1) {
    for (let x = 0; x < shot.width; x += 1) {
      if (shot.rgba[(y * shot.width + x) * 4 + 3] >= 24 && !inside(region, x + 0.5, y + 0.5)) outside += 1;
    }
  }
  assert.equal(outside, 0, `${outside} drawn pixels outside the region ${JSON.stringify(region)}`);
  for (const [x, y] of [[3, 3], [260, 3], [3, 326], [260, 326]]) {
    assert.ok(!inside(region, x, y), `the corner ${x}, ${y} takes the mouse: ${JSON.stringify(region)}`);
  }
  // Coarse (tens of rectangles for a figure, where a pixel mask would need hundreds), hugging the figure
  // within the margin and the bob.
  assert.ok(region.length < 100, `${region.length} rectangles`);
  const top = Math.min(...region.map((r) => r.y));
  const left = Math.min(...region.map((r) => r.x));
  assert.ok(figure.top - top <= 16 && figure.left - left <= 16, `region from ${left}, ${top}; figure from ${figure.left}, ${figure.top}`);

  // A press on the figure gives the whole window the mouse until the release.
  const [cx, cy] = [(figure.left + figure.right) / 2, (figure.top + figure.bottom) / 2];
  await pet.mouse.move(cx, cy);
  await pet.mouse.down();
  await waitForRegion(shell, (r) => r === null, "the whole window while the button is held");
  await pet.mouse.up();
  await waitForRegion(shell, aRegion, "the region again after the release");

  // So does the open context menu.
  await pet.mouse.click(cx, cy, { button: "right" });
  await pet.getByTestId("display-context-menu").waitFor();
  await waitForRegion(shell, (r) => r === null, "the whole window while the menu is open");
  await pet.mouse.click(3, 3);
  await pet.getByTestId("display-context-menu").waitFor({ state: "detached" });
  await waitForRegion(shell, aRegion, "the region again once the menu is closed");

  // Switched off: the whole window.
  await storeSettings(pet, { displayClickThrough: false });
  await pageCondition(pet, () => !window.__lumoraTest.settings.getState().displayClickThrough);
  await waitForRegion(shell, (r) => r === null, "the whole window with click-through off");
});

test("at rest with click-through on, the reads draw no frames", async (t) => {
  const { shell, pet } = await openDisplay(t, { ...STILL, displayClickThrough: true });
  await waitForRegion(shell, aRegion, "a region around the figure");
  await quietFrames(pet, 1000);
  const frames = await framesIn(pet, 3);
  assert.ok(frames <= 2, `${frames} frames in 3 s at rest`);
});
