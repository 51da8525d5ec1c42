// Takes the control panel's screenshots for the README (docs/screenshots/) from the browser shell in
// Debian's Chromium: the library at 1024 x 720 in Chinese and English, a figure's details, and a shipped
// model imported as a custom figure (the wizard's preview in English, the section's card in Chinese).
// Usage: LUMORA3D_BROWSER=<path to lumora3d-browser> node tools/screenshots/panel.mjs
import { copyFileSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launchBrowser, repoRoot, shellControl, startShell } from "../../tests/e2e/shell.mjs";

const output = join(repoRoot, "docs", "screenshots");
const home = mkdtempSync(join(tmpdir(), "lumora-screenshots-"));
const shell = await startShell(home);
const browser = await launchBrowser();

// Every picture on screen has arrived (lazy ones below the fold may wait) and nothing is still moving.
const settled = () =>
  [...document.images].every((image) => image.complete || image.getBoundingClientRect().top > window.innerHeight) &&
  document.getAnimations().every((animation) => animation.playState === "finished");

async function openLibrary(language) {
  const page = await browser.newPage({ viewport: { width: 1024, height: 720 } });
  await page.goto(shell.main);
  await page.locator(".language-switch__option").nth(language === "zh" ? 0 : 1).click();
  await page.locator(".section-nav__button").nth(1).click();
  await page.waitForFunction(() => document.querySelectorAll("article[data-figure-id]").length === 31);
  return page;
}

// Imports a copy of a shipped model through the wizard, with the preview shown in English, then shows
// the custom figures section in Chinese.
async function importCustomFigure() {
  const source = join(home, "Rover Buddy.glb");
  copyFileSync(join(repoRoot, "resources", "models", "tiny-orbit-rover-buddy", "model.glb"), source);
  const page = await browser.newPage({ viewport: { width: 1024, height: 720 } });
  await page.goto(shell.main);
  await page.locator(".language-switch__option").nth(1).click();
  await page.locator(".section-nav__button").nth(2).click();
  await page.locator(".custom-figures__intro .pill-button--filled").click();
  await shellControl(shell, "dialog-answers", [source]);
  await page.locator(".import-choose .pill-button").click();
  await page.locator(".inspection__copy").click();
  await page.locator(".import-preview__status--ready").waitFor({ timeout: 30000 });
  await page.waitForFunction(settled);
  await page.screenshot({ path: join(output, "panel-import-preview-en.png") });
  await page.locator(".import-preview__save").click();
  await page.locator(".import-done .pill-button").click({ timeout: 30000 });
  await page.locator(".language-switch__option").nth(0).click();
  await page.locator(".managed-card img").waitFor();
  await page.waitForFunction(settled);
  await page.screenshot({ path: join(output, "panel-custom-figures-zh.png") });
  await page.close();
}

try {
  for (const language of ["zh", "en"]) {
    const page = await openLibrary(language);
    // The built-in series, where the figure on the desktop is marked.
    await page.locator(".series-bar__button").nth(1).click();
    // The smooth scroll has brought the section to the top.
    await page.waitForFunction(() => {
      const offset =
        document.getElementById("figure-series-tinyOrbit").getBoundingClientRect().top -
        document.querySelector(".panel-main").getBoundingClientRect().top;
      return offset >= 0 && offset < 30;
    });
    await page.waitForFunction(settled);
    await page.screenshot({ path: join(output, `panel-library-${language}.png`) });
    if (language === "zh") {
      await page.locator('[data-figure-id="tiny-orbit-star-signal"] .library-card__body').click();
      await page.getByRole("dialog").waitFor();
      await page.waitForFunction(settled);
      await page.screenshot({ path: join(output, "panel-figure-details-zh.png") });
    }
    await page.close();
  }
  // Last, so that the library's pictures show no custom figure.
  await importCustomFigure();
} finally {
  await browser.close();
  shell.child.kill();
  rmSync(home, { recursive: true, force: true });
}
