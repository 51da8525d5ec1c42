// The custom figures section's import wizard as a test drives it: opened from the section's header
// (the panel in Chinese), a file chosen for it in the browser's own file picker, and copied for the live
// preview.

// Software rendering of a figure takes a while a picture.
export const PREVIEW_WAIT = 30000;

// Opens the wizard from the section's header and picks `path` in the browser's file picker, which the
// wizard's button opens in the browser shell (the shell's own dialogs are not involved; `shell` is
// taken as the callers have always given it).
export async function chooseInWizard(_shell, main, path) {
  await main.getByRole("button", { name: "导入手办", exact: true }).click();
  const wizard = main.getByRole("dialog", { name: "导入自定义 3D 手办" });
  const chooser = main.waitForEvent("filechooser");
  await wizard.getByRole("button", { name: "选择 GLB 文件" }).click();
  await (await chooser).setFiles(path);
  return wizard;
}

// Copies the chosen file for the preview and waits until the preview has drawn it.
export async function copyForPreview(wizard) {
  await wizard.getByRole("button", { name: "复制并预览" }).click();
  await wizard.getByText("预览已通过", { exact: false }).waitFor({ timeout: PREVIEW_WAIT });
}
