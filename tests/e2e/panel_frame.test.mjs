// The control panel's frame in Debian's Chromium against the browser shell: every text of the header,
// navigation, quick controls, exit dialog and footer in Chinese and in English after a click on the
// header's language switch (what is seen, and the names assistive technology reads); the exit dialog
// keeps the program running when dismissed, and ends the browser shell when confirmed, after saving.
// Usage: LUMORA3D_BROWSER=<path to lumora3d-browser> node --test
import { test } from "node:test";
import assert from "node:assert/strict";
import { once } from "node:events";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { CALM_DISPLAY, openPanel } from "./panel.mjs";
import { browserSession } from "./session.mjs";
import { callCore } from "./shell.mjs";

const session = browserSession("lumora-frame-");

// How a text is found: as text on screen, or as the accessible name of an element with that role.
const find = (scope, how, name) =>
  how === "text" ? scope.getByText(name, { exact: true }) : scope.getByRole(how, { name, exact: true });

// The frame's texts outside the exit dialog: [how found, Chinese, English].
const FRAME_TEXTS = [
  ["text", "免费本地 3D 电子手办展柜", "Free local 3D figure display"],
  ["group", "语言", "Language"],
  ["button", "显示展柜", "Show Showcase"],
  ["button", "显示手办", "Show Figure"],
  ["button", "退出应用", "Exit"],
  ["button", "展柜", "Showcase"],
  ["button", "手办库", "Library"],
  ["button", "自定义手办", "Custom Figures"],
  ["button", "设置", "Settings"],
  ["text", "免费使用，无需登录或抽取；部分高清手办和底座首次使用时会下载到本地缓存。",
    "Free to use with no login or draw required. Some HD figures and bases download to local cache on first use."],
];

// Found only while the custom figures drop-down is open.
const DROP_DOWN_TEXTS = [["button", "图文教程", "Tutorials"]];

const EXIT_DIALOG_TEXTS = [
  ["heading", "退出 Lumora3D？", "Exit Lumora3D?"],
  ["text", "确认后会关闭控制面板、桌面展示和背景音乐，后台进程也会退出。",
    "This closes the control panel, desktop display, background music, and the background process."],
  ["button", "取消", "Cancel"],
  ["button", "确认退出", "Exit"],
];

// The quick control pills, all off under the calm display settings: the accessible name and the words
// shown while off, then, after a click, while on (the effect mode's own name is not a frame text).
const QUICK_PILLS = [
  { off: { zh: ["显示底座", "底座", "隐藏"], en: ["Show base", "Base", "Hidden"] },
    on: { zh: ["隐藏底座", "底座", "显示"], en: ["Hide base", "Base", "Shown"] } },
  { off: { zh: ["开启动态特效", "特效", "关闭"], en: ["Enable effects", "Effects", "Off"] },
    on: { zh: ["关闭动态特效", "特效"], en: ["Disable effects", "Effects"] } },
  { off: { zh: ["播放背景音乐", "背景音乐", "播放"], en: ["Play background music", "Music", "Play"] },
    on: { zh: ["暂停背景音乐", "背景音乐", "暂停"], en: ["Pause background music", "Music", "Pause"] } },
];

// Each row's text in `language` is shown in `scope`, and the other language's is not (where they differ).
async function expectTexts(scope, rows, language) {
  for (const [how, zh, en] of rows) {
    const [wanted, other] = language === "zh" ? [zh, en] : [en, zh];
    await find(scope, how, wanted).first().waitFor({ state: "visible", timeout: 5000 });
    if (wanted !== other) assert.equal(await find(scope, how, other).count(), 0, `"${other}" still shown in ${language}`);
  }
}

// The pill is found by its accessible name and shows each of the words.
async function expectPill(main, [name, ...words]) {
  const pill = main.getByRole("button", { name, exact: true });
  await pill.waitFor({ timeout: 5000 });
  const shown = await pill.innerText();
  for (const word of words) assert.ok(shown.includes(word), `pill "${name}" shows "${shown}", not "${word}"`);
  return pill;
}

test("every text of the frame is shown and named in the language chosen with the header's switch", async (t) => {
  const { main } = await openPanel(session, t, { stored: { language: "en", ...CALM_DISPLAY } });
  // The switch's own name changes with the language (a row of FRAME_TEXTS).
  const switcher = main.getByRole("group", { name: /^(语言|Language)$/ });
  for (const [language, choice] of [["zh", "中文"], ["en", "EN"]]) {
    await switcher.getByRole("button", { name: choice, exact: true }).click();
    const other = switcher.getByRole("button", { name: language === "zh" ? "EN" : "中文", exact: true });
    assert.equal(await switcher.getByRole("button", { name: choice, exact: true }).getAttribute("aria-pressed"), "true");
    assert.equal(await other.getAttribute("aria-pressed"), "false");
    await expectTexts(main, FRAME_TEXTS, language);

    await main.getByRole("button", { name: language === "zh" ? "自定义手办" : "Custom Figures", exact: true }).hover();
    await expectTexts(main.getByRole("navigation"), DROP_DOWN_TEXTS, language);

    for (const pill of QUICK_PILLS) {
      await (await expectPill(main, pill.off[language])).click();
      await (await expectPill(main, pill.on[language])).click();
      await expectPill(main, pill.off[language]);
    }

    await main.getByRole("button", { name: language === "zh" ? "退出应用" : "Exit", exact: true }).click();
    const dialog = main.getByRole("dialog", { name: language === "zh" ? "退出 Lumora3D？" : "Exit Lumora3D?", exact: true });
    await expectTexts(dialog, EXIT_DIALOG_TEXTS, language);
    await dialog.getByRole("button", { name: language === "zh" ? "取消" : "Cancel", exact: true }).click();
    await dialog.waitFor({ state: "detached" });
  }
});

test("the exit dialog keeps the program running when dismissed, and ends the browser shell when confirmed", async (t) => {
  const { shell, main, dataDir } = await openPanel(session, t);
  const ended = once(shell.child, "exit");
  const dialog = main.getByRole("dialog", { name: "退出 Lumora3D？", exact: true });
  const dismissals = [
    ["取消", () => dialog.getByRole("button", { name: "取消", exact: true }).click()],
    ["a click on the dimmed surroundings", () => main.getByTestId("modal-backdrop").click({ position: { x: 4, y: 4 } })],
    ["Escape", () => main.keyboard.press("Escape")],
  ];
  for (const [how, dismiss] of dismissals) {
    await main.getByRole("button", { name: "退出应用", exact: true }).click();
    await dialog.waitFor();
    await dismiss();
    await dialog.waitFor({ state: "detached" });
    // The core still answers, and the process has not ended.
    await callCore(main, "load_app_settings");
    assert.equal(shell.child.exitCode, null, `the program ended after ${how}`);
  }

  // A change made just before confirming is saved before the program ends.
  await main.getByRole("button", { name: "显示底座", exact: true }).click();
  await main.getByRole("button", { name: "退出应用", exact: true }).click();
  await dialog.getByRole("button", { name: "确认退出", exact: true }).click();
  const [code] = await ended;
  assert.equal(code, 0);
  assert.equal(JSON.parse(readFileSync(join(dataDir, "app_settings.json"), "utf8")).displayBaseEnabled, true);
});
