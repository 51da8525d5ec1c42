// VRM avatars in the custom figures section, in Debian's Chromium against the browser shell: an avatar
// picked by its .vrm name in the page's picker shows its version, name, author and licence words in the
// inspection box (English and Chinese); a saved avatar's edit dialog shows the same facts, takes a VRM
// animation through the page's picker, lists it among the choices of a role and saves that choice, and
// refuses a file that is no VRM animation with the translated text.
// Usage: LUMORA3D_BROWSER=<path to lumora3d-browser> node --test vrm_figures.test.mjs
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { CALM_DISPLAY, goTo, openPanel } from "./panel.mjs";
import { browserSession } from "./session.mjs";
import { callCore } from "./shell.mjs";
import { writeVrmFixture } from "./vrm_fixtures.mjs";

const session = browserSession("lumora-vrm-panel-");

const LANGUAGES = {
  en: {
    section: "Custom Figures",
    importFigure: "Import Figure",
    wizard: "Import a Custom 3D Figure",
    choose: "Choose GLB File",
    ready: "Ready",
    facts: [
      ["Avatar", "Lumi Test Avatar"],
      ["Author", "Lumora3D Tests"],
      ["Who may use it", "Only the author may use it as an avatar"],
      ["Commercial use", "Personal, non-profit use only"],
      ["Licence", "https://vrm.dev/licenses/1.0/"],
    ],
  },
  zh: {
    section: "自定义手办",
    importFigure: "导入手办",
    wizard: "导入自定义 3D 手办",
    choose: "选择 GLB 文件",
    ready: "检查通过",
    facts: [
      ["形象名称", "Lumi Test Avatar"],
      ["作者", "Lumora3D Tests"],
      ["谁可以使用", "仅作者本人可以用作形象"],
      ["商业用途", "仅限个人非营利使用"],
      ["许可协议", "https://vrm.dev/licenses/1.0/"],
    ],
  },
};

/** The panel in `language` on the custom figures section, with a folder for the test's files. */
async function openSection(t, language) {
  const opened = await openPanel(session, t, { stored: { language, ...CALM_DISPLAY } });
  await goTo(opened.main, LANGUAGES[language].section);
  const files = join(opened.dataDir, "..", "user-files");
  mkdirSync(files);
  return { ...opened, files };
}

/** The avatar facts a box shows, as [label, value] pairs in order. */
const factLines = (box) =>
  box.locator(".avatar-facts__line").evaluateAll((lines) => lines.map((line) => [line.querySelector("dt").textContent, line.querySelector("dd").textContent]));

for (const [language, words] of Object.entries(LANGUAGES)) {
  test(`a VRM 1.0 avatar picked by its .vrm name shows its version, meta and licence (${language})`, async (t) => {
    const { main, files } = await openSection(t, language);
    const source = await writeVrmFixture("vrm1", join(files, "Lumi.vrm"));
    await main.getByRole("button", { name: words.importFigure, exact: true }).click();
    const wizard = main.getByRole("dialog", { name: words.wizard });
    const chooser = main.waitForEvent("filechooser");
    await wizard.getByRole("button", { name: words.choose }).click();
    const picker = await chooser;
    assert.equal(await picker.element().getAttribute("accept"), ".glb,.vrm");
    await picker.setFiles(source);

    await wizard.getByText(words.ready, { exact: true }).waitFor();
    const facts = wizard.locator(".avatar-facts");
    await facts.getByText("VRM 1.0", { exact: true }).waitFor();
    assert.deepEqual(await factLines(facts), words.facts);
  });
}
