// Users' compressed models in Debian's Chromium against the browser shell: each kind the registry's glTF
// tools write (Draco and meshopt geometry; WebP, AVIF and KTX2 textures) goes through the import wizard,
// its live preview and its save, and the display case then draws it as it draws the uncompressed file;
// a skinned model, Draco-compressed, plays its clip there. The catalogue's plain figures fetch no decoder
// and start no worker.
// Usage: LUMORA3D_BROWSER=<path to lumora3d-browser> node --test
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { chooseInWizard, copyForPreview, PREVIEW_WAIT } from "./import_wizard.mjs";
import { writeModelFixture, SOURCE_FIGURE } from "./model_fixtures.mjs";
import { goTo, openPanel } from "./panel.mjs";
import { drawnBounds, pictureDifference, pictureWhen, settledPicture } from "./pixels.mjs";
import { browserSession } from "./session.mjs";
import { callCore, pageCondition, storeSettings } from "./shell.mjs";

const session = browserSession("lumora-compressed-");
const WINDOW = { width: 264, height: 330 };
// Software rendering of a figure takes a while a picture.
const PICTURE_WAIT = 30000;
// What the decoders' files are called among the document's files.
const DECODER_FILE = /draco|basis|meshopt/i;

// The display case of a new shell, with the requests it makes and the workers it starts, once it shows
// its first figure: { shell, main, dataDir, pet, requests, workers, before } (`before`: that picture).
async function openPanelAndDisplay(t) {
  const opened = await openPanel(session, t);
  const pet = await session.browser.newPage({ viewport: WINDOW });
  t.after(() => pet.close());
  const requests = [];
  const workers = [];
  pet.on("request", (request) => requests.push(request.url()));
  pet.on("worker", (worker) => workers.push(worker.url()));
  await pet.goto(opened.shell.pet);
  const before = await settledPicture(pet, 2000, PICTURE_WAIT);
  return { ...opened, pet, requests, workers, before };
}

// The uncompressed figure as the display case draws it, the picture each compressed copy must match:
// imported through the core and shown on a display case of its own, once for the file's tests.
let reference;
function referencePicture(t) {
  reference ??= (async () => {
    const { pet, before: first } = await openPanelAndDisplay(t);
    await pageCondition(pet, () => window.__lumoraTest !== undefined);
    const preview = await callCore(pet, "import_custom_model", { sourcePath: SOURCE_FIGURE });
    const record = await callCore(pet, "save_custom_figure_metadata", {
      operationId: preview.operationId, name: "Reference", description: "", displayConfig: {},
    });
    await storeSettings(pet, {
      currentPet: { id: record.id, name: record.name, rarity: "LOCAL", modelPath: "", animations: {}, displayConfig: record.displayConfig, sourceKind: "custom" },
    });
    await pictureWhen(pet, (shot) => pictureDifference(first, shot) > 0.5, PICTURE_WAIT);
    return settledPicture(pet, 2000, PICTURE_WAIT);
  })();
  return reference;
}

// Imports the file of `kind` written by the fixtures through the wizard (its preview must pass) and shows
// it on the desktop; returns the display case's picture once it has changed from `before` and settled.
async function importAndShow({ shell, main, dataDir, pet, before: first }, kind) {
  await goTo(main, "自定义手办");
  const files = join(dataDir, "..", "user-files");
  mkdirSync(files, { recursive: true });
  const source = await writeModelFixture(kind, join(files, `${kind}.glb`));
  const wizard = await chooseInWizard(main, source);
  await wizard.getByText("检查通过", { exact: true }).waitFor();
  await copyForPreview(wizard);
  await wizard.getByRole("button", { name: "保存到自定义手办" }).click();
  await wizard.getByText("手办已保存").waitFor({ timeout: PREVIEW_WAIT });
  await wizard.getByRole("button", { name: "完成" }).click();
  const [record] = await callCore(main, "list_custom_figures");
  await main.locator(`article[data-custom-id="${record.id}"]`).getByRole("button", { name: "显示", exact: true }).click();
  await pictureWhen(pet, (shot) => pictureDifference(first, shot) > 0.5, PICTURE_WAIT);
  return settledPicture(pet, 2000, PICTURE_WAIT);
}

for (const kind of ["draco", "meshopt", "webp", "avif", "ktx2"]) {
  test(`a figure with ${kind} compression imports through the wizard and draws as the uncompressed file does`, async (t) => {
    const opened = await openPanelAndDisplay(t);
    const shown = await importAndShow(opened, kind);
    const difference = pictureDifference(await referencePicture(t), shown);
    assert.ok(difference < 0.2, `the ${kind} copy draws unlike the uncompressed figure (${difference.toFixed(2)} of its pixels differ)`);
  });
}

test("a skinned, Draco-compressed figure plays its first clip on the desktop", async (t) => {
  const opened = await openPanelAndDisplay(t);
  const shown = await importAndShow(opened, "skinned");
  // The clip bends the column's upper joints one way and then the other: the top of the drawing swings.
  const topCentre = (shot) => {
    const box = drawnBounds(shot);
    const rows = box.top + Math.round((box.bottom - box.top) / 4);
    let sum = 0;
    let count = 0;
    for (let y = box.top; y <= rows; y += 1) {
      for (let x = 0; x < shot.width; x += 1) {
        if (shot.rgba[(y * shot.width + x) * 4 + 3] >= 24) [sum, count] = [sum + x, count + 1];
      }
    }
    return sum / count;
  };
  const first = topCentre(shown);
  await pictureWhen(opened.pet, (shot) => Math.abs(topCentre(shot) - first) > 12, PICTURE_WAIT);
});

test("the catalogue's plain figures fetch no decoder and start no worker; a Draco figure fetches the Draco decoder alone", async (t) => {
  const opened = await openPanelAndDisplay(t);
  assert.deepEqual(opened.requests.filter((url) => DECODER_FILE.test(url)), []);
  assert.deepEqual(opened.workers, []);

  await importAndShow(opened, "draco");
  const decoders = opened.requests.filter((url) => DECODER_FILE.test(url)).map((url) => new URL(url).pathname);
  assert.ok(decoders.some((path) => /draco_decoder-[^/]+\.wasm$/.test(path)), `no Draco decoder fetched: ${decoders.join(", ")}`);
  assert.deepEqual(decoders.filter((path) => !/draco/i.test(path)), []);
  assert.ok(opened.workers.length > 0);
});
