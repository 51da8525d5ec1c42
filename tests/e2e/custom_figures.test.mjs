// The custom figures section in Debian's Chromium against the browser shell, with the shell's scripted
// answers standing in for the native file dialogs and the browser's own confirm prompt: a shipped model
// imported through the wizard (inspection, copy, live preview, save with a picture of the preview), shown
// on the desktop, renamed, exported and read back, and deleted; an invalid file; a wizard closed before
// saving; a VRM animation added to a figure, fetched as the display fetches it, and carried by a package.
// Usage: LUMORA3D_BROWSER=<path to lumora3d-browser> node --test
import { test } from "node:test";
import assert from "node:assert/strict";
import { copyFileSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { chooseInWizard, copyForPreview, openCustomFigures, stagedCopies } from "./import_wizard.mjs";
import { decodePng, drawnBounds, pictureDifference, pictureWhen, settledPicture } from "./pixels.mjs";
import { browserSession } from "./session.mjs";
import { callCore, pageCondition, repoRoot, shellControl } from "./shell.mjs";
import { eventually } from "./eventually.mjs";
import { writeVrmFixture } from "./vrm_fixtures.mjs";

const session = browserSession("lumora-custom-");
const SHIPPED_MODEL = join(repoRoot, "resources", "models", "tiny-orbit-rover-buddy", "model.glb");
const DEFAULT_FIGURE_ID = "tiny-orbit-moon-napper";
// Software rendering of a figure takes a while a picture.
const PICTURE_WAIT = 30000;


test("a shipped model goes from a file on disk to the desktop and back out as a package, then is deleted", async (t) => {
  const { shell, main, dataDir, files } = await openCustomFigures(session, t);
  const source = join(files, "Rover Buddy.glb");
  copyFileSync(SHIPPED_MODEL, source);
  const pet = await session.browser.newPage({ viewport: { width: 264, height: 330 } });
  t.after(() => pet.close());
  await pet.goto(shell.pet);
  const before = await settledPicture(pet, 2000, PICTURE_WAIT);

  // Empty at first: the mark, the heading and the way in.
  await main.getByText("还没有自定义手办").waitFor();
  assert.equal(await main.getByText("✦").isVisible(), true);

  const wizard = await chooseInWizard(main, source);
  const { counts } = await callCore(main, "inspect_custom_model_source", { sourcePath: source });
  await wizard.getByText("检查通过", { exact: true }).waitFor();
  await wizard.getByText(`${counts.meshes} 个网格 · ${counts.triangles.toLocaleString("zh-CN")} 个三角面`, { exact: false }).waitFor();
  const name = wizard.getByRole("textbox", { name: "名称" });

  await wizard.getByRole("button", { name: "复制并预览" }).click();
  await wizard.getByText("预览已通过", { exact: false }).waitFor({ timeout: PICTURE_WAIT });
  assert.equal(await name.inputValue(), "Rover Buddy");
  await name.fill("月面巡游车 🚙");
  await wizard.getByRole("button", { name: "保存到自定义手办" }).click();
  await wizard.getByText("手办已保存").waitFor({ timeout: PICTURE_WAIT });
  await wizard.getByRole("button", { name: "完成" }).click();

  // The card, with a picture of the preview that shows the figure.
  const card = main.getByRole("article", { name: "月面巡游车 🚙" });
  await card.waitFor();
  const [record] = await callCore(main, "list_custom_figures");
  const thumbnail = decodePng(readFileSync(await callCore(main, "get_custom_thumbnail_path", { id: record.id })));
  assert.ok(drawnBounds(thumbnail).count > 0.05 * thumbnail.width * thumbnail.height, "the thumbnail is nearly empty");
  await pageCondition(main, (id) => {
    const image = document.querySelector(`article[data-custom-id="${id}"] img`);
    return image !== null && image.complete && image.naturalWidth > 0;
  }, record.id);
  assert.deepEqual(stagedCopies(dataDir), []);

  // On the desktop.
  await card.getByRole("button", { name: "显示", exact: true }).click();
  await pictureWhen(pet, (shot) => pictureDifference(before, shot) > 0.5, PICTURE_WAIT);

  // Renamed.
  await card.getByRole("button", { name: "编辑" }).click();
  const edit = main.getByRole("dialog", { name: "编辑手办信息" });
  await edit.getByRole("textbox", { name: "名称" }).fill("巡游车");
  await edit.getByRole("button", { name: "保存修改" }).click();
  await edit.waitFor({ state: "detached" });
  const renamed = main.getByRole("article", { name: "巡游车" });
  await renamed.waitFor();

  // Exported to a path chosen without the extension, and readable as a package.
  const chosen = join(files, "rover-pack");
  await shellControl(shell, "dialog-answers", [chosen]);
  await renamed.getByRole("button", { name: "导出包" }).click();
  await main.getByText(`已导出到 ${chosen}.tessofigure`).waitFor();
  const preview = await callCore(main, "import_custom_figure_package", { packagePath: `${chosen}.tessofigure` });
  await callCore(main, "cancel_custom_model_import", { operationId: preview.operationId });

  // Deleted after the browser's own confirm prompt; the display returns to the default figure.
  main.once("dialog", (dialog) => {
    assert.equal(dialog.type(), "confirm");
    assert.equal(dialog.message(), "确定删除“巡游车”吗？此操作会删除 Lumora3D 保存的模型副本。");
    void dialog.accept();
  });
  await renamed.getByRole("button", { name: "删除" }).click();
  await main.getByText("当前手办已删除，桌面展示已恢复为内置默认手办。").waitFor();
  await renamed.waitFor({ state: "detached" });
  await pictureWhen(pet, (shot) => pictureDifference(before, shot) < 0.25, PICTURE_WAIT);
  assert.equal((await callCore(main, "load_app_settings")).currentPet.id, DEFAULT_FIGURE_ID);
});

test("an invalid file shows why and offers no copy", async (t) => {
  const { main, files } = await openCustomFigures(session, t);
  const source = join(files, "broken.glb");
  writeFileSync(source, "this is not a binary glTF file");
  const wizard = await chooseInWizard(main, source);
  await wizard.getByText("文件无效", { exact: true }).waitFor();
  const { errors } = await callCore(main, "inspect_custom_model_source", { sourcePath: source });
  assert.ok(errors.length > 0);
  // Each in the panel's language (import_findings.test.mjs reads them).
  assert.equal(await wizard.locator(".inspection__error").count(), errors.length);
  assert.equal(await wizard.getByRole("button", { name: "复制并预览" }).count(), 0);
});

test("a wizard closed after the copy leaves no staged copy behind", async (t) => {
  const { main, dataDir, files } = await openCustomFigures(session, t);
  const source = join(files, "figure.glb");
  copyFileSync(SHIPPED_MODEL, source);
  const wizard = await chooseInWizard(main, source);
  await copyForPreview(wizard);
  assert.equal(stagedCopies(dataDir).length, 1);
  await wizard.getByRole("button", { name: "关闭" }).click();
  await wizard.waitFor({ state: "detached" });
  await eventually(() => stagedCopies(dataDir), { until: (copies) => copies.length === 0, what: "the staged copy to go" });
  assert.deepEqual(await callCore(main, "list_custom_figures"), []);
});

test("a VRM animation added to a figure is served to the display and travels in its package", async (t) => {
  const { shell, main, files } = await openCustomFigures(session, t);
  const avatar = await writeVrmFixture("vrm1", join(files, "Lumi.vrm"));
  const staged = await callCore(main, "import_custom_model", { sourcePath: avatar });
  const { id } = await callCore(main, "save_custom_figure_metadata", {
    operationId: staged.operationId, name: "Lumi", description: "", displayConfig: {},
  });
  // What the edit dialog shows of the stored avatar.
  const details = await callCore(main, "get_custom_figure_details", { id });
  assert.equal(details.vrm.version, "1.0");
  assert.equal(details.vrm.name, "Lumi Test Avatar");
  assert.deepEqual(details.clips, staged.inspection.clips);
  assert.deepEqual(details.warnings, []);
  // Sent as the panel in the browser sends a file picked there: the raw bytes, answered like a call.
  const upload = (name, bytes) =>
    main.evaluate(async ({ id, name, bytes }) => {
      const config = JSON.parse(document.getElementById("lumora-bridge").textContent);
      const query = new URLSearchParams({ figure: id, name });
      const response = await fetch(`/ipc/upload-motion?${query}`, {
        method: "POST", headers: { "X-Lumora-Token": config.token }, body: new Uint8Array(bytes),
      });
      return response.json();
    }, { id, name, bytes: [...bytes] });
  const fixture = async (kind, name) => readFileSync(await writeVrmFixture(kind, join(files, name)));

  const wave = await fixture("vrma-wave", "Wave Hello.vrma");
  const added = await upload("Wave Hello.vrma", wave);
  assert.equal(added.ok, true, added.error);
  const [motion] = added.result.motions;
  assert.equal(motion.name, "Wave Hello");
  assert.equal(motion.bytes, wave.length);
  for (const [kind, error] of [["vrma-no-humanoid", "The motion moves no humanoid bone"], ["glb-not-vrma", "The motion is not a VRM animation (.vrma)"]]) {
    assert.deepEqual(await upload(`${kind}.vrma`, await fixture(kind, `${kind}.vrma`)), { ok: false, error }, kind);
  }

  // The display case fetches it by the asset address of the path the core gives, as it fetches models.
  const pet = await session.browser.newPage();
  t.after(() => pet.close());
  await pet.goto(shell.pet);
  const path = await callCore(pet, "get_custom_motion_path", { id, motionId: motion.id });
  const served = await pet.evaluate(async (path) => {
    const config = JSON.parse(document.getElementById("lumora-bridge").textContent);
    const response = await fetch(`${config.assetOrigin}/${encodeURIComponent(path)}?token=${config.token}`);
    return { type: response.headers.get("Content-Type"), bytes: [...new Uint8Array(await response.arrayBuffer())] };
  }, path);
  assert.equal(served.type, "model/gltf-binary");
  assert.deepEqual(Buffer.from(served.bytes), wave);

  // Exported, the figure deleted, and imported again: the motion is there, byte for byte.
  const packagePath = join(files, "lumi.tessofigure");
  await callCore(main, "export_custom_figure_package", { id, destinationPath: packagePath });
  await callCore(main, "delete_custom_figure", { id });
  const preview = await callCore(main, "import_custom_figure_package", { packagePath });
  const record = await callCore(main, "save_custom_figure_metadata", {
    operationId: preview.operationId, name: "Lumi", description: "", displayConfig: {},
  });
  assert.deepEqual(record.motions, added.result.motions);
  assert.deepEqual(readFileSync(await callCore(main, "get_custom_motion_path", { id: record.id, motionId: motion.id })), wave);
});
