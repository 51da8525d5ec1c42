// The ambient effects around the display case's figures, in Debian's Chromium against the browser shell,
// judged from screenshots of /pet with the stage standing still: every kind, in one-figure and showcase
// mode, draws light around the figures while the effects are on and none once they are off, "prominent"
// lights more of the window than "subtle", and the glow's oval lies on the floor below the figures' faces.
// Usage: LUMORA3D_BROWSER=<path to lumora3d-browser> node --test
import { test } from "node:test";
import assert from "node:assert/strict";
import { drawnAround, drawnBounds, nearStage, picture, pictureWhen, stillStage } from "./pixels.mjs";
import { browserSession } from "./session.mjs";
import { pageCondition, storeSettings } from "./shell.mjs";

// The display case's windows at their default size factors.
const WINDOW_SIZES = { single: { width: 264, height: 330 }, showcase: { width: 360, height: 378 } };
const KINDS = ["stardust", "floating-motes", "soft-halo", "moon-trail", "display-glow"];
// Software rendering of six figures takes seconds a picture.
const PICTURE_WAIT = 30000;
// The glow is judged over a dark page: its light adds to what lies behind it and hardly changes the
// window's own opacity.
const DARK_PAGE = "#1d1f27";
// The figures' faces end about four fifths of the way down their drawing (the showcase's front row;
// the single figure's face is above its middle), so the glow's light belongs below this share of it.
const BELOW_FACES = 0.85;
const session = browserSession("lumora-effects-");

// /pet in `mode` with auto-rotation and the effects off, once all its figures stand still:
// { pet, bare } with the picture of the bare stage.
async function openStillStage(t, mode) {
  const { shell } = await session.startShellFor(t);
  const pet = await session.browser.newPage({ viewport: WINDOW_SIZES[mode] });
  t.after(() => pet.close());
  await pet.goto(shell.pet);
  await pageCondition(pet, () => window.__lumoraTest !== undefined);
  // Stored, as the panel saves, so that the page's own first reading of the settings cannot undo it.
  await storeSettings(pet, { displayMode: mode, autoRotate: false, autoRotatePreferenceSet: true, displayEffectEnabled: false });
  await pageCondition(pet, (mode) => {
    const state = window.__lumoraTest.settings.getState();
    return state.displayMode === mode && !state.autoRotate && !state.displayEffectEnabled;
  }, mode);
  return { pet, bare: await stillStage(pet, mode, PICTURE_WAIT) };
}

const setEffects = (page, effects) => page.evaluate(({ enabled, mode, intensity }) => {
  const store = window.__lumoraTest.settings.getState();
  if (mode !== undefined) store.setDisplayEffectMode(mode);
  if (intensity !== undefined) store.setDisplayEffectIntensity(intensity);
  store.setDisplayEffectEnabled(enabled);
}, effects);

// Switches the effects off and waits until the picture is the bare stage again.
async function effectsOff(pet, bare) {
  await setEffects(pet, { enabled: false });
  await pictureWhen(pet, (shot) => drawnAround(shot, bare) === 0, PICTURE_WAIT, (shot) => describeAround(shot, bare));
}

// Where `shot` draws away from the bare stage, for a failure's message.
function describeAround(shot, bare) {
  const near = nearStage(bare, 24);
  const away = { ...shot, rgba: shot.rgba.map((value, i) => (i % 4 === 3 && near[i >> 2] ? 0 : value)) };
  const box = drawnBounds(away);
  return `${box?.count} pixels drawn away from the bare stage, in x ${box?.left}-${box?.right}, y ${box?.top}-${box?.bottom} ` +
    `(the stage: ${drawnBounds(bare)?.count} pixels then, ${drawnBounds(shot)?.count} now)`;
}

// Switches the effects on as given and waits until they show (after being off, any light around the
// stage is the new effect's); returns that picture's count.
async function effectsOn(pet, bare, effects, least) {
  await setEffects(pet, { enabled: true, ...effects });
  const shot = await pictureWhen(pet, (shot) => drawnAround(shot, bare) >= least, PICTURE_WAIT).catch((error) => {
    throw new Error(`${effects.mode} at ${effects.intensity}: ${error.message}`);
  });
  return drawnAround(shot, bare);
}

for (const mode of ["single", "showcase"]) {
  test(`in ${mode} mode every kind of effect draws light around the figures while on, and none once off`, async (t) => {
    const { pet, bare } = await openStillStage(t, mode);
    for (const kind of KINDS) {
      await effectsOn(pet, bare, { mode: kind, intensity: "standard" }, 20);
      await effectsOff(pet, bare);
    }
  });
}

test('"prominent" lights more of the window around the figure than "subtle", for every kind', async (t) => {
  const { pet, bare } = await openStillStage(t, "single");
  const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
  for (const kind of KINDS) {
    const lit = {};
    for (const intensity of ["subtle", "prominent"]) {
      await effectsOff(pet, bare);
      const first = await effectsOn(pet, bare, { mode: kind, intensity }, 1);
      // The points turn behind the figure and out again: the middle of three pictures.
      lit[intensity] = median([first, drawnAround(await picture(pet), bare), drawnAround(await picture(pet), bare)]);
    }
    assert.ok(lit.prominent > 1.5 * lit.subtle, `${kind}: ${lit.prominent} pixels at "prominent", ${lit.subtle} at "subtle"`);
  }
});

// The rows, top to bottom, of the pixels of `shot` away from the figures (`near` marks what is near them)
// that are clearly brighter than in `dark`, the bare stage over the same page.
function litRows(shot, dark, near) {
  const rows = [];
  for (let i = 0; i < shot.width * shot.height; i += 1) {
    if (near[i]) continue;
    const gain = [0, 1, 2].reduce((sum, c) => sum + shot.rgba[i * 4 + c] - dark.rgba[i * 4 + c], 0);
    if (gain >= 30) rows.push(Math.floor(i / shot.width));
  }
  return rows;
}

for (const mode of ["single", "showcase"]) {
  test(`in ${mode} mode the glow's light lies on the floor, below the figures' faces, at every intensity`, async (t) => {
    const { pet, bare } = await openStillStage(t, mode);
    const { top, bottom } = drawnBounds(bare);
    const faceLine = top + BELOW_FACES * (bottom - top);
    const near = nearStage(bare, 24);
    await pet.evaluate((colour) => {
      document.documentElement.style.background = colour;
    }, DARK_PAGE);
    const dark = await pictureWhen(pet, ({ rgba }) => rgba[0] === 0x1d && rgba[1] === 0x1f && rgba[2] === 0x27);
    for (const intensity of ["subtle", "standard", "prominent"]) {
      await setEffects(pet, { enabled: true, mode: "display-glow", intensity });
      // The oval covers thousands of pixels; its few points, a few hundred at most.
      const rows = litRows(await pictureWhen(pet, (shot) => litRows(shot, dark, near).length >= 1000, PICTURE_WAIT), dark, near);
      const middle = rows[Math.floor(rows.length / 2)];
      assert.ok(middle >= faceLine, `${intensity}: the middle of the glow's light is row ${middle}, above row ${Math.round(faceLine)} under the faces`);
      await setEffects(pet, { enabled: false });
      await pictureWhen(pet, (shot) => litRows(shot, dark, near).length === 0, PICTURE_WAIT);
    }
  });
}
