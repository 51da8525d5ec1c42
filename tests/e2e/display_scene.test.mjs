// The display case as it looks, in Debian's Chromium against the browser shell, judged from screenshots
// of /pet (pixels, not the DOM): the default figure stands on its base, the turning stage stays inside
// the window's safe area, a mode change in the stored settings switches between one figure and the six of
// the showcase either way (in the same canvas), and a damaged model shows the error panel (saying why,
// without its address) until "重试" after a repair.
// Usage: LUMORA3D_BROWSER=<path to lumora3d-browser> node --test
import { test } from "node:test";
import assert from "node:assert/strict";
import { copyFileSync, mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { drawnBounds, figuresShown, picture, pictureWhen } from "./pixels.mjs";
import { browserSession } from "./session.mjs";
import { pageCondition, repoRoot, storeSettings } from "./shell.mjs";

const SIZE = 300;
const session = browserSession("lumora-display-");

// A shell with its own data folder (prepared by `prepare(dataDir)`) and the display case page open at
// 300 x 300 once its settings are read: { pet, dataDir }.
async function openDisplay(t, prepare = () => {}) {
  const { shell, dataDir } = await session.startShellFor(t, prepare);
  const pet = await session.browser.newPage({ viewport: { width: SIZE, height: SIZE } });
  t.after(() => pet.close());
  await pet.goto(shell.pet);
  await pageCondition(pet, () => window.__lumoraTest !== undefined);
  return { pet, dataDir };
}

// Only rows `from`..`to` of a picture; the rest made transparent.
function cropRows({ width, height, rgba }, from, to) {
  const kept = new Uint8Array(rgba.length);
  kept.set(rgba.subarray(Math.max(from, 0) * width * 4, (Math.min(to, height - 1) + 1) * width * 4), Math.max(from, 0) * width * 4);
  return { width, height, rgba: kept };
}

const settings = (page, change, argument) => page.evaluate(change, argument);

test("the default figure stands on its base, and the turning stage stays inside the safe area", async (t) => {
  const { pet } = await openDisplay(t);
  // The ambient effects reach past the fitted stage by design; this judges the stage alone.
  await settings(pet, () => {
    const store = window.__lumoraTest.settings.getState();
    store.setDisplayEffectEnabled(false);
    store.setDisplayBaseEnabled(true);
  });
  // The base is the widest thing at the bottom of the stage: without it, the bottom rows narrow to feet.
  const bottomWidth = (shot) => {
    const box = drawnBounds(shot);
    return drawnBounds(cropRows(shot, box.bottom - 6, box.bottom)).right - drawnBounds(cropRows(shot, box.bottom - 6, box.bottom)).left;
  };
  const drawn = (shot) => (drawnBounds(shot)?.count ?? 0) > 2000;
  const onBase = (shot) => drawn(shot) && bottomWidth(shot) > 0.6 * (drawnBounds(shot).right - drawnBounds(shot).left);
  // The turning stage keeps within 82 % of the width, 80 % of the height and 2 % of every edge.
  const outsideSafeArea = (shot) => {
    const box = drawnBounds(shot);
    if (!box) return ["nothing drawn"];
    const width = box.right - box.left + 1;
    const height = box.bottom - box.top + 1;
    const margins = [box.left, box.top, SIZE - 1 - box.right, SIZE - 1 - box.bottom];
    return [
      ...(width <= 0.82 * SIZE + 1 ? [] : [`stage ${width} px wide`]),
      ...(height <= 0.8 * SIZE + 1 ? [] : [`stage ${height} px high`]),
      ...margins.filter((margin) => margin < 0.02 * SIZE).map((margin) => `only ${margin} px from an edge`),
    ];
  };
  // The figure on its base, the stage fitted to them.
  const fittedOnBase = (shot) => onBase(shot) && outsideSafeArea(shot).length === 0;
  const unfitted = (shot) => [onBase(shot) ? "" : "no base under the figure", ...outsideSafeArea(shot)].filter(Boolean).join(", ");

  const first = await pictureWhen(pet, fittedOnBase, 15000, unfitted);
  await settings(pet, () => window.__lumoraTest.settings.getState().setDisplayBaseEnabled(false));
  await pictureWhen(pet, (shot) => drawn(shot) && bottomWidth(shot) < bottomWidth(first), 15000, (shot) =>
    `the base did not go away: ${drawn(shot) ? `${bottomWidth(shot)} px wide at the bottom, ${bottomWidth(first)} with it` : "nothing drawn"}`);
  await settings(pet, () => window.__lumoraTest.settings.getState().setDisplayBaseEnabled(true));
  await pictureWhen(pet, fittedOnBase, 15000, unfitted);
  // Sampled every half second for longer than a quarter turn takes in software rendering: the spread of
  // the samples over the turn is the point, so the pause between them is fixed.
  for (let sample = 0; sample < 30; sample += 1) {
    assert.deepEqual(outsideSafeArea(await picture(pet)), [], `sample ${sample}`);
    await pet.waitForTimeout(500);
  }
});

test("a mode change in the stored settings switches between one figure and the six-figure showcase, in the same canvas", async (t) => {
  const { pet } = await openDisplay(t);
  await pictureWhen(pet, (shot) => figuresShown(shot, "single") === 1, 30000);
  // A canvas (and rendering context) left behind by a mode change would hold its memory until collected.
  await pet.evaluate(() => {
    window.firstCanvas = document.querySelector("canvas");
  });
  // Through the stored record, as the control panel's save does; the page learns of it by its poll.
  // Six figures, each on its own base, stand apart (the sparkles of a star beacon are far smaller).
  await storeSettings(pet, { displayBaseEnabled: true, displayMode: "showcase" });
  await pictureWhen(pet, (shot) => figuresShown(shot, "showcase") === 6, 30000);
  await storeSettings(pet, { displayMode: "single" });
  await pictureWhen(pet, (shot) => figuresShown(shot, "single") === 1, 30000);
  const canvases = await pet.evaluate(() => [...document.querySelectorAll("canvas")].map((canvas) => canvas === window.firstCanvas));
  assert.deepEqual(canvases, [true], "the display case drew in another canvas after the mode changes");
});

test("a damaged model shows the error panel, and 重试 after a repair draws the figure", async (t) => {
  const figure = "glowdrift-mintstar";
  const served = join(repoRoot, "tools", "asset-host", "tree", "static", "pets", figure, "model.glb");
  const { pet, dataDir } = await openDisplay(t, (data) => {
    mkdirSync(join(data, "models", figure), { recursive: true });
    writeFileSync(join(data, "models", figure, "model.glb"), "glTF but not really");
    writeFileSync(join(data, "models", figure, "version.txt"), "2026.07.05.1");
  });
  await settings(pet, (id) => {
    const store = window.__lumoraTest.settings.getState();
    store.setLanguage("zh");
    store.setCurrentPet({ ...store.currentPet, id, name: id, modelPath: `/models/${id}/model.glb`, sourceKind: "downloadable" });
  }, figure);
  await pet.getByText("手办加载失败").waitFor({ timeout: 15000 });
  // It says why in a few words; the loader's message, with the address and its token, stays in the log.
  const panel = await pet.getByTestId("scene-error-panel").textContent();
  assert.ok(panel.includes("无法读取手办文件：文件已损坏或不是有效的 GLB 模型。"), panel);
  for (const part of ["://", "token", "model.glb"]) assert.ok(!panel.includes(part), panel);
  copyFileSync(served, join(dataDir, "models", figure, "model.glb"));
  await pet.getByText("重试").click();
  await pet.getByText("手办加载失败").waitFor({ state: "detached", timeout: 15000 });
  await pictureWhen(pet, (shot) => (drawnBounds(shot)?.count ?? 0) > 2000);
});
