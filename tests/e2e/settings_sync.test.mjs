// The settings store across the two windows, in Debian's Chromium against the browser shell: a change
// made in the control panel is saved once and adopted by the display window; a stored record with
// legacy values reads back normalised; a stored custom figure that is gone gives way to the default
// figure with the notice in the stored language.
// A window adopts the other window's change from the core's saved event, at once: the tests give it well
// under the settings poll's period (SETTINGS_POLL_MS, 5 s), so the poll cannot stand in for the event.
// Usage: LUMORA3D_BROWSER=<path to lumora3d-browser> node --test
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { browserSession } from "./session.mjs";
import { pageCondition } from "./shell.mjs";

const session = browserSession("lumora-settings-");

// How long a window may take to show the other window's change: the save debounce (500 ms), the save and
// the event, with room for a page drawing in software on a loaded machine; the first poll comes later.
const AT_ONCE_MS = 2000;

// A shell with its own data folder, holding `storedSettings` as app_settings.json when given, and both
// pages open once their documents have read the settings, and so follow the core's saved event (they
// subscribe before that first reading): { main, pet, dataDir }.
async function openWindows(t, storedSettings) {
  const { shell, dataDir } = await session.startShellFor(t, (data) => {
    if (storedSettings !== undefined) writeFileSync(join(data, "app_settings.json"), JSON.stringify(storedSettings));
  });
  const pages = {};
  for (const [label, address] of Object.entries({ main: shell.main, pet: shell.pet })) {
    const page = await session.browser.newPage();
    t.after(() => page.close());
    // Counts the saves this page sends and the readings of the stored record it has been answered,
    // before its own scripts run.
    await page.addInitScript(() => {
      window.__saves = 0;
      window.__readings = 0;
      const send = window.fetch.bind(window);
      window.fetch = (input, init) => {
        if (String(input).endsWith("/ipc/invoke")) {
          if (String(init?.body).includes('"command":"save_app_settings"')) window.__saves += 1;
          if (String(init?.body).includes('"command":"load_app_settings"')) {
            return send(input, init).then((response) => {
              window.__readings += 1;
              return response;
            });
          }
        }
        return send(input, init);
      };
    });
    await page.goto(address);
    await pageCondition(page, () => window.__lumoraTest !== undefined);
    pages[label] = page;
  }
  for (const page of Object.values(pages)) await pageCondition(page, () => window.__readings >= 1);
  await pages.main.evaluate(() => {
    window.__saves = 0;
  });
  return { ...pages, dataDir };
}

const settingsIn = (page, pick) => page.evaluate((fields) => {
  const state = window.__lumoraTest.settings.getState();
  return Object.fromEntries(fields.map((field) => [field, state[field]]));
}, pick);

test("a change made in the control panel is saved once and adopted by the display window", async (t) => {
  const { main, pet, dataDir } = await openWindows(t);
  assert.deepEqual(await settingsIn(pet, ["displayMode"]), { displayMode: "single" });
  // How many readings of the stored record the display had answered when it took the change: a change
  // that came with a poll reading would come after one more.
  const readingsBefore = await pet.evaluate(() => {
    window.__lumoraTest.settings.subscribe((state, previous) => {
      if (state.displayMode !== previous.displayMode) window.__readingsWhenTaken ??= window.__readings;
    });
    return window.__readings;
  });

  // Ten quick changes, as a slider drag makes them, end in showcase mode with the sound on.
  await main.evaluate(() => {
    const store = window.__lumoraTest.settings.getState();
    for (let i = 0; i < 9; i += 1) store.toggleSound();
    store.setDisplayMode("showcase");
  });
  await pageCondition(pet, () => window.__lumoraTest.settings.getState().displayMode === "showcase", null, {
    timeout: AT_ONCE_MS,
  });
  assert.deepEqual(await settingsIn(pet, ["displayMode", "soundEnabled"]), { displayMode: "showcase", soundEnabled: true });
  assert.equal(await pet.evaluate(() => window.__readingsWhenTaken), readingsBefore, "taken from the saved event");
  // A second save would follow within the save debounce (500 ms): a fixed wait, as what is awaited is
  // that nothing comes.
  await main.waitForTimeout(700);
  assert.equal(await main.evaluate(() => window.__saves), 1);
  assert.equal(await pet.evaluate(() => window.__saves), 0);
  const stored = JSON.parse(readFileSync(join(dataDir, "app_settings.json"), "utf8"));
  assert.equal(stored.displayMode, "showcase");
  assert.equal(stored.soundEnabled, true);
});

test("a record with legacy values reads back normalised", async (t) => {
  const { main } = await openWindows(t, {
    language: "zh",
    scale: 0.25,
    windowSize: 0.8,
    modelOffsetY: 0.5,
    stageOffsetY: 0.28,
    backgroundMusicVolume: 0.18,
    backgroundMusicPlayMode: "sequential",
    showcasePetIds: ["tesso1", "tesso2", "tesso4"],
    showcaseLayoutId: "series-wall",
    showcaseBaseId: "wooden-stage",
    autoRotate: false,
    showcaseFigureRotations: { "tiny-orbit-orbit-scout": 4.12345 },
    displayToneSettingsVersion: 7,
    displayBrightness: 0.9,
  });
  const state = await settingsIn(main, ["language", "scale", "singleWindowSize", "showcaseWindowSize", "modelOffsetY",
    "stageOffsetY", "backgroundMusicVolume", "backgroundMusicPlayMode", "showcasePetIds", "showcaseLayoutId",
    "showcaseBaseId", "autoRotate", "showcaseFigureRotations", "displayBrightness"]);
  assert.deepEqual(state, {
    language: "zh",
    scale: 0.17,
    singleWindowSize: 0.8,
    showcaseWindowSize: 0.8,
    modelOffsetY: 0,
    stageOffsetY: 0.12,
    backgroundMusicVolume: 1,
    backgroundMusicPlayMode: "repeat-one",
    showcasePetIds: ["tiny-orbit-orbit-scout", "tiny-orbit-moon-napper", "tiny-orbit-rover-buddy",
      "tiny-orbit-star-signal", "tiny-orbit-comet-courier", "tiny-orbit-solar-gardener"],
    showcaseLayoutId: "tiered-rows",
    showcaseBaseId: "mixed-rounds",
    autoRotate: true,
    showcaseFigureRotations: { "tiny-orbit-orbit-scout": { x: 0, y: 4.123 } },
    displayBrightness: 1.21,
  });
});

test("a stored custom figure that is gone gives the default figure and the notice in the stored language", async (t) => {
  const { main, pet } = await openWindows(t, {
    language: "zh",
    currentPet: { id: "user-5d1c1e0a-3f6b-4c55-8a3e-2f1b9c7d4e21", name: "我的手办", rarity: "LOCAL", modelPath: "",
      sourceKind: "custom" },
  });
  for (const page of [main, pet]) {
    assert.equal(await page.evaluate(() => window.__lumoraTest.settings.getState().currentPet.id), "tiny-orbit-moon-napper");
  }
  // The panel, which read the record first, tells the user. (The display window has no banner, and may
  // read the record only after the panel's first save has already put the default figure in it.)
  await main.getByRole("status").filter({
    hasText: "之前显示的本地手办文件已丢失或损坏，桌面展示已安全恢复为内置默认手办。你可以重新导入原始 GLB。",
  }).waitFor();
});

test("changes made in both windows within the same second are all kept", async (t) => {
  const { main, pet, dataDir } = await openWindows(t);
  await main.evaluate(() => window.__lumoraTest.settings.getState().setDisplayBaseEnabled(true));
  await pet.evaluate(() => window.__lumoraTest.settings.getState().toggleAutoRotate());
  // Each window saves its change 500 ms later and then shows the other window's change too.
  const showsBoth = () => {
    const state = window.__lumoraTest.settings.getState();
    return state.displayBaseEnabled === true && state.autoRotate === false;
  };
  await Promise.all([main, pet].map((page) => pageCondition(page, showsBoth, null, { timeout: AT_ONCE_MS })));
  const stored = JSON.parse(readFileSync(join(dataDir, "app_settings.json"), "utf8"));
  assert.equal(stored.displayBaseEnabled, true);
  assert.equal(stored.autoRotate, false);
});
