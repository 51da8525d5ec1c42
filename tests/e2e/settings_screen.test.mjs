// The control panel's settings screen in Debian's Chromium against the browser shell: what it changes is
// stored (read back through the core after the panel's half-second save) and followed by the display case,
// judged from pictures of /pet with the figure standing still. The effects switched on light the window
// around the figure, a lower intensity lights less, and switched off leave the bare stage; their type
// cannot be chosen while they are off; the brightness slider at its lowest darkens the figure. Launch at
// startup, offered on Linux, is written into the stored record, where the panel's later saves keep it and
// the core keeps the desktop entry of the autostart folder in step with it.
// Usage: LUMORA3D_BROWSER=<path to lumora3d-browser> node --test
import { test } from "node:test";
import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import { join } from "node:path";
import { CALM_DISPLAY, goTo, openPanel } from "./panel.mjs";
import { drawnAround, picture, pictureWhen, stillStage } from "./pixels.mjs";
import { browserSession } from "./session.mjs";
import { callCore, pageCondition } from "./shell.mjs";
import { eventually } from "./eventually.mjs";

// The display case's window at the single figure's default size factor.
const PET_SIZE = { width: 264, height: 330 };
// Software rendering takes seconds a picture on a loaded machine.
const PICTURE_WAIT = 30000;
const session = browserSession("lumora-settings-screen-");

// The panel in English on the settings screen, with the display case beside it standing still and its
// effects off: { main, pet, bare } with the picture of the bare stage.
async function openScreenAndStage(t) {
  const { shell, main } = await openPanel(session, t, { stored: { language: "en", ...CALM_DISPLAY } });
  await goTo(main, "Settings");
  await main.getByTestId("settings-screen").waitFor();
  const pet = await session.browser.newPage({ viewport: PET_SIZE });
  t.after(() => pet.close());
  await pet.goto(shell.pet);
  await pageCondition(pet, () => window.__lumoraTest !== undefined);
  return { main, pet, bare: await stillStage(pet, "single", PICTURE_WAIT) };
}

// Waits until the stored record, read through the core, is one that `accept` likes (`what` names it).
const storedWhen = (page, what, accept) =>
  eventually(() => callCore(page, "load_app_settings"), { until: accept, what: `the stored record to have ${what}` });

// Waits until the display case has adopted `fields` from the stored record.
const petAdopts = (pet, fields) => pageCondition(pet, (fields) => {
  const state = window.__lumoraTest.settings.getState();
  return Object.entries(fields).every(([key, value]) => state[key] === value);
}, fields, { timeout: PICTURE_WAIT });

// How much of the window the effects light around the figure: the middle of three pictures, as the
// points turn behind the figure and out again.
async function litAround(pet, bare) {
  const counts = [];
  for (let i = 0; i < 3; i += 1) counts.push(drawnAround(await picture(pet), bare));
  return counts.sort((a, b) => a - b)[1];
}

// The mean lightness (0-255) of the figure's solid pixels.
function meanLightness({ rgba }) {
  let sum = 0;
  let count = 0;
  for (let i = 0; i < rgba.length; i += 4) {
    if (rgba[i + 3] < 200) continue;
    sum += (rgba[i] + rgba[i + 1] + rgba[i + 2]) / 3;
    count += 1;
  }
  return sum / count;
}

test("effects switched on light the display case, a lower intensity less, and switched off leave the bare stage", async (t) => {
  const { main, pet, bare } = await openScreenAndStage(t);
  const effects = main.getByTestId("effects-block");

  // While they are off the type rests dimmed: a click on it reaches nothing.
  await effects.getByRole("button", { name: "Moon Trail" }).click({ force: true });
  assert.equal(await main.evaluate(() => window.__lumoraTest.settings.getState().displayEffectMode), "stardust");

  await effects.getByRole("switch", { name: "Enable display effects" }).click();
  await storedWhen(main, "the stardust effects on at prominent", (stored) =>
    stored.displayEffectEnabled === true && stored.displayEffectMode === "stardust" && stored.displayEffectIntensity === "prominent");
  await pictureWhen(pet, (shot) => drawnAround(shot, bare) >= 20, PICTURE_WAIT);
  const prominent = await litAround(pet, bare);

  await effects.getByRole("radio", { name: "Subtle" }).check();
  await storedWhen(main, "the subtle intensity", (stored) => stored.displayEffectIntensity === "subtle");
  await petAdopts(pet, { displayEffectIntensity: "subtle" });
  await picture(pet); // the picture being drawn when the intensity arrived
  const subtle = await litAround(pet, bare);
  assert.ok(prominent > 1.5 * subtle, `${prominent} pixels lit at "prominent", ${subtle} at "subtle"`);

  await effects.getByRole("switch", { name: "Disable display effects" }).click();
  await storedWhen(main, "the effects off", (stored) => stored.displayEffectEnabled === false);
  await pictureWhen(pet, (shot) => drawnAround(shot, bare) === 0, PICTURE_WAIT);
});

test("the brightness slider at its lowest is stored for the current material and darkens the figure", async (t) => {
  const { main, pet, bare } = await openScreenAndStage(t);
  const before = meanLightness(bare);

  await main.getByRole("button", { name: "Expand" }).click();
  await main.getByRole("slider", { name: "Brightness" }).press("Home");
  await main.getByText("0.75x", { exact: true }).waitFor();
  await storedWhen(main, "the lowest brightness for Soft Matte", (stored) =>
    stored.displayBrightness === 0.75 && stored.displayToneByMaterial?.soft_matte?.brightness === 0.75);
  // A figure that went away has no solid pixels, and no lightness to pass.
  await pictureWhen(pet, (shot) => meanLightness(shot) < 0.85 * before, PICTURE_WAIT).catch(async () => {
    throw new Error(`the figure stayed at lightness ${meanLightness(await picture(pet)).toFixed(1)} of ${before.toFixed(1)}`);
  });
});

test("launch at startup is stored as switched, kept by later saves and shown again, its desktop entry in step", async (t) => {
  const { main, dataDir } = await openPanel(session, t, { stored: { language: "en", ...CALM_DISPLAY } });
  // The shell's configuration folder sits beside its data folder (see startShell).
  const entry = join(dataDir, "..", "config", "autostart", "lumora3d.desktop");
  const entryBecomes = (present) => eventually(() => existsSync(entry) === present, {
    what: `the autostart entry to be ${present ? "written" : "taken away"}`,
  });
  await goTo(main, "Settings");
  await main.getByText("Start the desktop display when you log in", { exact: true }).waitFor();

  await main.getByRole("switch", { name: "开启Launch at startup" }).click();
  await storedWhen(main, "autoStart on beside the rest of the record", (stored) => stored.autoStart === true && stored.language === "en");
  await entryBecomes(true);

  // A change the settings store saves later carries the choice rather than dropping it.
  await main.getByRole("switch", { name: "开启Sound effects" }).click();
  await storedWhen(main, "sound on with autoStart kept", (stored) => stored.soundEnabled === true && stored.autoStart === true);
  await goTo(main, "Showcase");
  await goTo(main, "Settings");
  // Read again as the screen opens: on, so pressing it now switches it off.
  await main.getByRole("switch", { name: "关闭Launch at startup" }).waitFor();

  await main.getByRole("switch", { name: "关闭Launch at startup" }).click();
  await storedWhen(main, "autoStart off", (stored) => stored.autoStart === false);
  await entryBecomes(false);
});
