// The showcase composer in Debian's Chromium against the browser shell: its edits reach the display case,
// judged from screenshots of /pet (a layout chosen on its card rearranges the figures, a figure taken out
// and put back on its tile changes how many stand there), and a preset is saved under its trimmed name,
// applied after the arrangement changed (the stored record holds the preset's arrangement again) and
// deleted.
// Usage: LUMORA3D_BROWSER=<path to lumora3d-browser> node --test
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { CALM_DISPLAY, openPanel } from "./panel.mjs";
import { drawnBounds, figuresShown, pictureDifference, pictureWhen, settledPicture } from "./pixels.mjs";
import { browserSession } from "./session.mjs";
import { eventually } from "./eventually.mjs";

const session = browserSession("lumora-composer-");

// Built-in figures, so nothing has to be downloaded before they are drawn.
const CREW = ["tiny-orbit-orbit-scout", "tiny-orbit-moon-napper", "tiny-orbit-rover-buddy", "tiny-orbit-star-signal"];
const SHOWCASE = { language: "zh", ...CALM_DISPLAY, displayMode: "showcase", displayBaseEnabled: true, showcaseBaseId: "mixed-rounds" };
// The display case takes a changed record within about a second and a half; a loaded machine in software
// rendering may need far longer.
const FOLLOW_MS = 60000;

const layoutCard = (main, title) => main.locator(".composer-layout").filter({ hasText: title });
const figureTile = (main, id) => main.locator(`.composer-figure[data-figure-id="${id}"]`);

const storedRecord = (dataDir) => JSON.parse(readFileSync(join(dataDir, "app_settings.json"), "utf8"));

// Waits until the stored record satisfies `accept`; fails saying `what` was awaited. Returns the record.
const storedWhen = (dataDir, accept, what) =>
  eventually(() => storedRecord(dataDir), { until: accept, what: `the stored record to show ${what}` });

// Waits until the stored record's fields read as in `expected`.
const storedBecomes = (dataDir, expected) => storedWhen(dataDir, (record) =>
  Object.entries(expected).every(([field, value]) => JSON.stringify(record[field]) === JSON.stringify(value)), JSON.stringify(expected));

// How wide the drawn stage is against how high. Four figures stand in two rows of two on the six stands and
// in one row on the single row; three in a row make a narrower picture than four.
const aspect = (shot) => {
  const box = drawnBounds(shot);
  return box === null ? 0 : (box.right - box.left + 1) / (box.bottom - box.top + 1);
};

// A picture unlike `before` (more than half its drawn pixels changed) whose stage is wider or narrower by
// `factor` (a factor above 1: at least that much wider; below 1: at most that fraction as wide).
const rearranged = (before, factor) => (shot) =>
  pictureDifference(before, shot) > 0.5 && (factor > 1 ? aspect(shot) > factor * aspect(before) : aspect(shot) < factor * aspect(before));

test("a layout chosen on its card and a figure toggled on its tile each change the display case's picture", async (t) => {
  const { shell, main, dataDir } = await openPanel(session, t, {
    stored: { ...SHOWCASE, showcasePetIds: CREW, showcaseLayoutId: "hero-steps" },
  });
  const pet = await session.browser.newPage({ viewport: { width: 360, height: 300 } });
  t.after(() => pet.close());
  await pet.goto(shell.pet);
  await main.getByTestId("composer").waitFor();
  // In two rows the four figures stand apart; in one row their stands touch, so only the first picture counts them.
  await pictureWhen(pet, (shot) => figuresShown(shot, "showcase") === 4, FOLLOW_MS);
  const twoRows = await settledPicture(pet, 2000, FOLLOW_MS);

  await layoutCard(main, "横排圆台").click();
  assert.equal(await layoutCard(main, "横排圆台").getAttribute("aria-pressed"), "true");
  await pictureWhen(pet, rearranged(twoRows, 1.5), FOLLOW_MS);
  const oneRow = await settledPicture(pet, 2000, FOLLOW_MS);

  await figureTile(main, CREW[3]).click();
  assert.equal(await figureTile(main, CREW[3]).getAttribute("aria-pressed"), "false");
  await main.getByTestId("composer-selection").filter({ hasText: "当前选择 3 个手办同屏" }).waitFor();
  await pictureWhen(pet, rearranged(oneRow, 0.9), FOLLOW_MS);
  const threeInRow = await settledPicture(pet, 2000, FOLLOW_MS);

  await figureTile(main, CREW[3]).click();
  await pictureWhen(pet, rearranged(threeInRow, 1 / 0.9), FOLLOW_MS);
  // Put back at the end of the list, where it was.
  await storedBecomes(dataDir, { showcasePetIds: CREW, showcaseLayoutId: "single-row" });
});

test("a preset is saved under its trimmed name, applied after the arrangement changed, and deleted", async (t) => {
  const crewOfThree = CREW.slice(0, 3);
  const { main, dataDir } = await openPanel(session, t, {
    stored: { ...SHOWCASE, showcasePetIds: crewOfThree, showcaseLayoutId: "single-row", showcaseBaseId: "museum-plinth" },
  });
  const presets = main.getByRole("region", { name: "我的预设" });
  const field = presets.getByRole("textbox", { name: "命名当前组合并保存" });
  const save = presets.getByRole("button", { name: "保存", exact: true });
  await presets.getByText("暂无保存的预设，调整好组合后点击上方保存。").waitFor();

  await field.fill("   ");
  assert.equal(await save.isDisabled(), true);
  await field.fill("  书桌一角  ");
  assert.equal(await save.isDisabled(), false);
  await field.press("Enter");
  assert.equal(await field.inputValue(), "");
  const row = presets.getByRole("listitem").filter({ hasText: "书桌一角" });
  await row.getByText("3 个手办 · 横排圆台").waitFor();
  const saved = await storedWhen(dataDir, (record) => record.savedPresets?.length === 1, "the saved preset");
  assert.deepEqual(saved.savedPresets.map(({ name, showcasePetIds, showcaseLayoutId, showcaseBaseId }) =>
    ({ name, showcasePetIds, showcaseLayoutId, showcaseBaseId })), [
    { name: "书桌一角", showcasePetIds: crewOfThree, showcaseLayoutId: "single-row", showcaseBaseId: "museum-plinth" },
  ]);

  // Another arrangement: a fourth figure, the six stands, the mixed round stands.
  await figureTile(main, CREW[3]).click();
  await layoutCard(main, "六位圆台").click();
  await main.locator('.composer-base[data-base-id="classic-round"]').click();
  await storedBecomes(dataDir, { showcasePetIds: CREW, showcaseLayoutId: "hero-steps", showcaseBaseId: "mixed-rounds" });

  await row.getByRole("button", { name: "应用" }).click();
  await storedBecomes(dataDir, { showcasePetIds: crewOfThree, showcaseLayoutId: "single-row", showcaseBaseId: "museum-plinth" });
  assert.equal(await layoutCard(main, "横排圆台").getAttribute("aria-pressed"), "true");
  assert.equal(await figureTile(main, CREW[3]).getAttribute("aria-pressed"), "false");

  await row.getByRole("button", { name: "删除" }).click();
  await presets.getByText("暂无保存的预设，调整好组合后点击上方保存。").waitFor();
  await storedBecomes(dataDir, { savedPresets: [] });
});
