// "Hide while a fullscreen window is in front" in the browser shell, in Debian's Chromium: the browser tells
// the program nothing of other programs' windows, so the core answers that it cannot work here and the
// settings screen shows the switch off and disabled, saying why in the panel's language, while the stored
// choice is left as the user made it.
// Usage: LUMORA3D_BROWSER=<path to lumora3d-browser> node --test
import { test } from "node:test";
import assert from "node:assert/strict";
import { CALM_DISPLAY, goTo, openPanel } from "./panel.mjs";
import { browserSession } from "./session.mjs";
import { callCore } from "./shell.mjs";

const session = browserSession("lumora-fullscreen-hiding-");

const LANGUAGES = [
  {
    language: "zh",
    settings: "设置",
    title: "有窗口全屏时隐藏桌面展示",
    explanation: "当前桌面环境无法告知其他窗口是否全屏，此项不可用",
  },
  {
    language: "en",
    settings: "Settings",
    title: "Hide while a fullscreen window is in front",
    explanation: "Not available on this desktop: it does not tell programs when another window is fullscreen",
  },
];

for (const { language, settings, title, explanation } of LANGUAGES) {
  test(`in ${language} the row says the setting is not available in the browser`, async (t) => {
    const { main } = await openPanel(session, t, { stored: { language, ...CALM_DISPLAY } });
    assert.deepEqual(await callCore(main, "get_fullscreen_hiding"), { available: false });
    await goTo(main, settings);
    const row = main.getByRole("group", { name: title });
    await row.getByText(explanation).waitFor();
    const toggle = row.getByRole("switch");
    assert.equal(await toggle.isDisabled(), true);
    assert.equal(await toggle.getAttribute("aria-checked"), "false");
    // Not offered here is not the user's choice: the record keeps the setting on.
    assert.equal(await main.evaluate(() => window.__lumoraTest.settings.getState().hideForFullscreen), true);
  });
}
