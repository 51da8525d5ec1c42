// How a figure looks, judged from pixels in Debian's Chromium against the browser shell: a model imported
// through the wizard has the same colour in the live preview and, once saved and shown, in the display
// case; and a plain white model keeps its shading in both under the default tuning, rather than
// becoming a flat white silhouette.
// Usage: LUMORA3D_BROWSER=<path to lumora3d-browser> node --test
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { eventually } from "./eventually.mjs";
import { chooseInWizard, copyForPreview, PREVIEW_WAIT } from "./import_wizard.mjs";
import { CALM_DISPLAY, goTo, openPanel } from "./panel.mjs";
import { decodePng, drawnBounds, pictureDifference, pictureWhen, settledPicture } from "./pixels.mjs";
import { browserSession } from "./session.mjs";
import { pageCondition } from "./shell.mjs";
import { SHAPES, writeShapesGlb } from "./shapes_fixture.mjs";

const session = browserSession("lumora-look-");
// Software rendering of a figure takes a while.
const PICTURE_WAIT = 30000;

// A tall figure of one saturated mid-tone yellow (where a change of lights or tuning shows as a shift
// toward orange or white), and six white shapes.
const YELLOW = [0.85, 0.52, 0.06];
const WHITE = [1, 1, 1];
const YELLOW_FIGURE = [
  { geometry: SHAPES.cylinder(0.5, 1.6), at: [0, 0.8, 0], color: YELLOW },
  { geometry: SHAPES.sphere(0.55), at: [0, 2.05, 0], color: YELLOW },
];
const WHITE_SHAPES = [
  { geometry: SHAPES.box([0.9, 0.9, 0.9]), at: [-0.55, 0.45, 0], color: WHITE },
  { geometry: SHAPES.cylinder(0.45, 0.9), at: [0.55, 0.45, 0], color: WHITE },
  { geometry: SHAPES.sphere(0.45), at: [-0.55, 1.4, 0], color: WHITE },
  { geometry: SHAPES.box([0.8, 0.9, 0.6]), at: [0.55, 1.4, 0.1], color: WHITE },
  { geometry: SHAPES.cylinder(0.3, 0.9), at: [-0.5, 2.35, 0], color: WHITE },
  { geometry: SHAPES.sphere(0.42), at: [0.5, 2.3, 0], color: WHITE },
];

// The opaque pixels of the figure itself: the upper part of what is drawn, above the base it stands on.
function figurePixels(shot) {
  const box = drawnBounds(shot, 250);
  const bottom = box.top + 0.55 * (box.bottom - box.top);
  const pixels = [];
  for (let y = box.top; y <= bottom; y += 1) {
    for (let x = 0; x < shot.width; x += 1) {
      const at = (y * shot.width + x) * 4;
      if (shot.rgba[at + 3] >= 250) pixels.push([shot.rgba[at], shot.rgba[at + 1], shot.rgba[at + 2]]);
    }
  }
  return pixels;
}

const meanColour = (pixels) => [0, 1, 2].map((c) => pixels.reduce((sum, pixel) => sum + pixel[c], 0) / pixels.length);

// How the figure's grey levels spread: the levels at the 5th and 95th percentile of its pixels'
// brightest channel, and the share of pixels white in every channel.
function shading(pixels) {
  const levels = pixels.map((pixel) => Math.max(...pixel)).sort((a, b) => a - b);
  const white = pixels.filter((pixel) => pixel.every((value) => value >= 253)).length;
  return { low: levels[Math.floor(0.05 * levels.length)], high: levels[Math.floor(0.95 * levels.length)], white: white / pixels.length };
}

// A figure whose 5th-95th percentile spans fewer than this many levels, or that is white over more than
// this share, is a flat silhouette: a filter laid over the output, clipping every light surface, leaves
// these shapes all at 255 (99 % white). The soft matte lights are gentle: untuned, the shapes span about
// ten levels, and the shoulder keeps six of them at the default tuning.
const MIN_SPREAD = 4;
const MAX_WHITE = 0.1;

function assertShaded(t, pixels, where) {
  const { low, high, white } = shading(pixels);
  t.diagnostic(`${where}: levels ${low}..${high}, ${(100 * white).toFixed(1)} % white`);
  assert.ok(high - low >= MIN_SPREAD, `${where}: the figure's levels span only ${low}..${high}`);
  assert.ok(white <= MAX_WHITE, `${where}: ${(100 * white).toFixed(0)} % of the figure is flat white`);
}

// The preview's own canvas (it keeps its picture for the thumbnail), decoded.
async function previewPicture(wizard) {
  const url = await wizard.locator(".figure-preview__canvas canvas").evaluate((canvas) => canvas.toDataURL("image/png"));
  return decodePng(Buffer.from(url.slice(url.indexOf(",") + 1), "base64"));
}

// The preview's picture once the fit has come to rest (two pictures alike in a row).
function stillPreview(wizard) {
  let previous = null;
  return eventually(() => previewPicture(wizard), {
    timeout: PREVIEW_WAIT, interval: 250, what: "the preview to come to rest",
    describe: (shot) => `a preview of ${drawnBounds(shot, 250)?.count ?? 0} opaque pixels, still changing`,
    until: (shot) => {
      const still = previous !== null && (drawnBounds(shot, 250)?.count ?? 0) > 2000 && pictureDifference(previous, shot) < 0.02;
      previous = shot;
      return still;
    },
  });
}

// The panel on the custom figures section and the display case beside it, calm and still; `shapes`
// written as a GLB under `name`, imported, previewed, saved and shown: the figure's pixels in both.
async function importAndShow(t, name, shapes) {
  const { shell, main, dataDir } = await openPanel(session, t, { stored: { language: "zh", ...CALM_DISPLAY, displayBaseEnabled: true } });
  const files = join(dataDir, "..", "user-files");
  mkdirSync(files);
  const source = join(files, `${name}.glb`);
  await writeShapesGlb(source, shapes);
  const pet = await session.browser.newPage({ viewport: { width: 264, height: 330 } });
  t.after(() => pet.close());
  await pet.goto(shell.pet);
  await pageCondition(pet, () => window.__lumoraTest !== undefined);
  const before = await settledPicture(pet, 2000, PICTURE_WAIT);

  await goTo(main, "自定义手办");
  const wizard = await chooseInWizard(main, source);
  await copyForPreview(wizard);
  const preview = await stillPreview(wizard);

  await wizard.getByRole("button", { name: "保存到自定义手办" }).click();
  await wizard.getByText("手办已保存").waitFor({ timeout: PICTURE_WAIT });
  await wizard.getByRole("button", { name: "完成" }).click();
  await main.getByRole("article", { name }).getByRole("button", { name: "显示", exact: true }).click();
  await pageCondition(pet, () => window.__lumoraTest.settings.getState().currentPet.sourceKind === "custom");
  await pictureWhen(pet, (shot) => pictureDifference(before, shot) > 0.5, PICTURE_WAIT);
  const shown = await settledPicture(pet, 2000, PICTURE_WAIT);
  return { preview: figurePixels(preview), display: figurePixels(shown) };
}

test("an imported model has the same colour in the preview as in the display case", async (t) => {
  const { preview, display } = await importAndShow(t, "Yellow column", YELLOW_FIGURE);
  const [inPreview, inDisplay] = [meanColour(preview), meanColour(display)];
  t.diagnostic(`mean colour: preview ${inPreview.map(Math.round)}, display case ${inDisplay.map(Math.round)}`);
  // Both draw the same material under the same lights and tuning; what differs is the camera and the
  // fit, which may move the mean by a few levels (here they agree within one). A preview with lights of
  // its own and no tuning drew this yellow 36 levels darker in red and 17 in green than the display.
  for (let c = 0; c < 3; c += 1) {
    assert.ok(Math.abs(inPreview[c] - inDisplay[c]) <= 8,
      `preview ${inPreview.map(Math.round)} against display ${inDisplay.map(Math.round)}`);
  }
});

test("six white shapes keep their shading in the preview and in the display case", async (t) => {
  const { preview, display } = await importAndShow(t, "White shapes", WHITE_SHAPES);
  assertShaded(t, preview, "preview");
  assertShaded(t, display, "display case");
});
