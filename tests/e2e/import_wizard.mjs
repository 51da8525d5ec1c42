// The custom figures section and its import wizard as a test drives them: the section opened in the panel
// (in Chinese), the wizard from the section's header, a file chosen for it in the browser's own file
// picker, and copied for the live preview.
import { existsSync, mkdirSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { goTo, openPanel } from "./panel.mjs";

// Software rendering of a figure takes a while a picture.
export const PREVIEW_WAIT = 30000;

// The panel of `session` on the custom figures section, with a folder of the test's own for the files to
// import and export: openPanel's { shell, main, dataDir, ... } and `files`.
export async function openCustomFigures(session, t) {
  const opened = await openPanel(session, t);
  await goTo(opened.main, "自定义手办");
  const files = join(opened.dataDir, "..", "user-files");
  mkdirSync(files);
  return { ...opened, files };
}

// The import folders the core keeps in staging under the data directory `dataDir`.
export function stagedCopies(dataDir) {
  const staging = join(dataDir, "custom-models", ".staging");
  return existsSync(staging) ? readdirSync(staging) : [];
}

// Opens the wizard from the section's header and picks `path` in the browser's file picker, which the
// wizard's button opens in the browser shell (the shell's own dialogs are not involved).
export async function chooseInWizard(main, path) {
  await main.getByRole("button", { name: "导入手办", exact: true }).click();
  const wizard = main.getByRole("dialog", { name: "导入自定义 3D 手办" });
  const chooser = main.waitForEvent("filechooser");
  await wizard.getByRole("button", { name: "选择 GLB 或 VRM 文件" }).click();
  await (await chooser).setFiles(path);
  return wizard;
}

// Copies the chosen file for the preview and waits until the preview has drawn it.
export async function copyForPreview(wizard) {
  await wizard.getByRole("button", { name: "复制并预览" }).click();
  await wizard.getByText("预览已通过", { exact: false }).waitFor({ timeout: PREVIEW_WAIT });
}
