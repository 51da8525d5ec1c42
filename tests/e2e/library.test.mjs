// The control panel's figure library in Debian's Chromium against the browser shell, downloading from a
// private local asset host: every figure and base is listed under its series; a download shows its
// progress on the card's button and ends ready, stays ready after leaving the library, and its figure is
// then drawn in the display case (judged from screenshots of /pet); a damaged file on the host ends in
// the failure banner with the core's words and a retry, and keeps nothing of it.
// Usage: LUMORA3D_BROWSER=<path to lumora3d-browser> node --test
import { test } from "node:test";
import assert from "node:assert/strict";
import { startAssetHost } from "./asset_host.mjs";
import { figureAction, figureActionBecomes, goTo, openLibrary, openPanel } from "./panel.mjs";
import { drawnBounds, pictureDifference, pictureWhen, settledPicture } from "./pixels.mjs";
import { browserSession } from "./session.mjs";
import { callCore } from "./shell.mjs";

const session = browserSession("lumora-library-");
const modelPath = (figureId) => `static/pets/${figureId}/model.glb`;

test("the library lists the 31 figures under their five series and the 12 bases; only the built-in ones are ready", async (t) => {
  const { main } = await openPanel(session, t);
  await openLibrary(main);
  const listing = await main.evaluate(() => [...document.querySelectorAll("section[data-series]")].map((section) => ({
    series: section.dataset.series,
    figures: [...section.querySelectorAll("article[data-figure-id]")].map((card) => ({
      id: card.dataset.figureId,
      availability: card.querySelector(".asset-action").dataset.availability,
    })),
    bases: section.querySelectorAll("article[data-base-id]").length,
  })));

  const count = (pick) => Object.fromEntries(listing.map((section) => [section.series, pick(section)]));
  assert.deepEqual(count((section) => section.figures.length),
    { tesso: 6, tinyOrbit: 6, abyssalReverie: 7, mooncloudDrifters: 6, cityMuse: 6 });
  assert.deepEqual(count((section) => section.bases),
    { tesso: 6, tinyOrbit: 6, abyssalReverie: 0, mooncloudDrifters: 0, cityMuse: 0 });
  const figures = listing.flatMap((section) => section.figures.map((figure) => ({ ...figure, series: section.series })));
  assert.equal(new Set(figures.map((figure) => figure.id)).size, 31, "a figure is listed twice");
  for (const { id, series, availability } of figures) {
    assert.equal(availability, series === "tinyOrbit" ? "ready" : "downloadable", id);
  }
});

test("a download shows its progress on the button, ends in 显示, stays ready after leaving the library, and draws the figure", async (t) => {
  const figure = "abyssal-reverie-ink-dreamer";
  const host = await startAssetHost(t, { rate: "100k" });
  host.serve(modelPath(figure));
  const { shell, main } = await openPanel(session, t, { env: host.env });
  const pet = await session.browser.newPage({ viewport: { width: 300, height: 300 } });
  t.after(() => pet.close());
  // The display case draws its default figure while the download runs.
  const drawnBefore = pet.goto(shell.pet).then(() => settledPicture(pet, 2000, 30000));
  drawnBefore.catch(() => {}); // awaited below; a failure before then must not leave it unhandled

  await openLibrary(main);
  const button = figureAction(main, figure);
  assert.equal(await button.textContent(), "下载");
  // Every label and background the button shows from here on.
  await button.evaluate((element) => {
    window.__shown = [];
    const note = () => window.__shown.push({
      text: element.textContent, availability: element.dataset.availability, disabled: element.disabled,
      background: element.style.background,
    });
    new MutationObserver(note).observe(element, { attributes: true, characterData: true, childList: true, subtree: true });
  });
  await button.click();
  await figureActionBecomes(main, figure, "ready", 20000);

  const shown = await main.evaluate(() => window.__shown);
  const downloading = shown.filter((state) => state.availability === "downloading");
  const percents = downloading.map((state) => {
    const percent = Number(state.text.match(/^下载中 (\d+)%$/)?.[1]);
    assert.ok(Number.isInteger(percent), `label "${state.text}" while downloading`);
    assert.equal(state.disabled, true, "the button can be clicked while downloading");
    // Chromium reads the colours back as rgb(): #5FB3E8 and #9A938A.
    assert.equal(state.background, `linear-gradient(90deg, rgb(95, 179, 232) ${percent}%, rgb(154, 147, 138) ${percent}%)`);
    return percent;
  });
  assert.ok(percents.some((percent) => percent > 0 && percent < 100), `no progress between 0 and 100: ${percents}`);
  assert.deepEqual(percents, [...percents].sort((a, b) => a - b), "the progress went back");
  assert.deepEqual(shown.at(-1), { text: "显示", availability: "ready", disabled: false, background: "" });

  // The library reads the model cache again when it opens: the downloaded copy counts.
  await goTo(main, "展柜");
  await main.locator("article[data-figure-id]").first().waitFor({ state: "detached" });
  await openLibrary(main);
  await figureActionBecomes(main, figure, "ready", 5000);
  assert.equal(await button.textContent(), "显示");

  const before = await drawnBefore;
  await button.click();
  await pictureWhen(pet, (shot) => (drawnBounds(shot)?.count ?? 0) > 2000 && pictureDifference(before, shot) > 0.5, 20000);
  assert.equal(await pet.evaluate(() => window.__lumoraTest.settings.getState().currentPet.id), figure);
  assert.equal(await pet.getByText("手办加载失败").count(), 0);
});

test("a damaged file on the host ends in the failure banner with the core's words and 重试, which works once the file is whole", async (t) => {
  const figure = "tesso1";
  const host = await startAssetHost(t);
  host.serveDamaged(modelPath(figure));
  const { main } = await openPanel(session, t, { env: host.env });
  await openLibrary(main);
  const button = figureAction(main, figure);
  await button.click();

  const banner = main.getByRole("alert");
  await banner.waitFor({ timeout: 15000 });
  assert.match(await banner.innerText(), /^下载失败：\s*Downloaded tesso1 failed SHA-256 validation\s*关闭$/);
  await figureActionBecomes(main, figure, "failed");
  assert.equal(await button.textContent(), "重试");
  await banner.getByRole("button", { name: "关闭", exact: true }).click();
  await banner.waitFor({ state: "detached" });

  // Nothing of the damaged download is kept as a cached copy.
  const cached = await callCore(main, "list_cached_models");
  assert.deepEqual(cached.filter((entry) => entry.assetId === figure), []);

  host.serve(modelPath(figure));
  await button.click();
  await figureActionBecomes(main, figure, "ready", 15000);
  assert.equal(await main.getByRole("alert").count(), 0);
});
