// The custom figures section's import wizard as a test drives it: opened from the section's header
// (the panel in Chinese), a file chosen for it, and copied for the live preview.
import { shellControl } from "./shell.mjs";

// Software rendering of a figure takes a while a picture.
export const PREVIEW_WAIT = 30000;

// Opens the wizard from the section's header and chooses `path` in the (scripted) file dialog.
export async function chooseInWizard(shell, main, path) {
  await main.getByRole("button", { name: "导入手办", exact: true }).click();
  const wizard = main.getByRole("dialog", { name: "导入自定义 3D 手办" });
  await shellControl(shell, "dialog-answers", [path]);
  await wizard.getByRole("button", { name: "选择 GLB 文件" }).click();
  return wizard;
}

// Copies the chosen file for the preview and waits until the preview has drawn it.
export async function copyForPreview(wizard) {
  await wizard.getByRole("button", { name: "复制并预览" }).click();
  await wizard.getByText("预览已通过", { exact: false }).waitFor({ timeout: PREVIEW_WAIT });
}
