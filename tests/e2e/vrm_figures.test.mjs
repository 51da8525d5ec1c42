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
    choose: "Choose GLB or VRM File",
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
    choose: "选择 GLB 或 VRM 文件",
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

test("a saved avatar's edit dialog takes a VRM animation from the page's picker, plays it on a click and refuses a plain GLB", async (t) => {
  const { main, files } = await openSection(t, "zh");
  const source = await writeVrmFixture("vrm1", join(files, "Lumi.vrm"));
  const staged = await callCore(main, "import_custom_model", { sourcePath: source });
  const { id } = await callCore(main, "save_custom_figure_metadata", { operationId: staged.operationId, name: "Lumi", description: "", displayConfig: {} });

  const card = main.getByRole("article", { name: "Lumi" });
  await card.getByRole("button", { name: "编辑" }).click();
  const edit = main.getByRole("dialog", { name: "编辑手办信息" });
  await edit.locator(".avatar-facts").getByText("VRM 1.0", { exact: true }).waitFor();
  assert.deepEqual(await factLines(edit.locator(".avatar-facts")), LANGUAGES.zh.facts);
  await edit.getByText("还没有添加动作。").waitFor();

  // Added through the page's own picker, which offers VRM animations only.
  const addMotion = async (path) => {
    const chooser = main.waitForEvent("filechooser");
    await edit.getByRole("button", { name: "添加动作…" }).click();
    const picker = await chooser;
    assert.equal(await picker.element().getAttribute("accept"), ".vrma");
    await picker.setFiles(path);
  };
  // Named after its file, without the extension.
  await addMotion(await writeVrmFixture("vrma-wave", join(files, "wave.vrma")));
  await edit.locator(".added-motions__item", { hasText: "wave" }).waitFor();
  await addMotion(await writeVrmFixture("glb-not-vrma", join(files, "plain.vrma")));
  await edit.getByRole("alert").getByText("这个文件不是 VRM 动画（.vrma）。", { exact: true }).waitFor();
  assert.equal(await edit.locator(".added-motions__item").count(), 1);

  // Played on a click once saved, and still chosen automatically at rest.
  await edit.getByRole("combobox", { name: "点击时" }).selectOption({ label: "wave" });
  await edit.getByRole("button", { name: "保存修改" }).click();
  await edit.waitFor({ state: "detached" });
  const [record] = await callCore(main, "list_custom_figures");
  assert.equal(record.id, id);
  assert.deepEqual(record.motions.map((motion) => motion.name), ["wave"]);
  assert.equal(record.animations.react, `motion:${record.motions[0].id}`);
  assert.equal(record.animations.idle ?? null, null);
});
