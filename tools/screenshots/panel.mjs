// Takes the control panel's screenshots for the README (docs/screenshots/) from the browser shell in
// Debian's Chromium, 1024 pixels wide: in Chinese and English the showcase composer and the settings
// screen (the window as tall as each screen, to show all of it), the library and the about page; a figure's
// details; and a shipped model imported as a custom figure (the wizard's preview in English, the
// section's card in Chinese).
// Usage: LUMORA3D_BROWSER=<path to lumora3d-browser> node tools/screenshots/panel.mjs
import { copyFileSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launchBrowser, repoRoot, startShell } from "../../tests/e2e/shell.mjs";

const output = join(repoRoot, "docs", "screenshots");
const home = mkdtempSync(join(tmpdir(), "lumora-screenshots-"));
const shell = await startShell(home);
const browser = await launchBrowser();

// Every picture on screen has arrived (lazy ones below the fold may wait) and nothing is still moving.
const settled = () =>
  [...document.images].every((image) => image.complete || image.getBoundingClientRect().top > window.innerHeight) &&
  document.getAnimations().every((animation) => animation.playState === "finished");

const NAV = { composer: 0, library: 1, customFigures: 2, settings: 3 };

async function openPanel(language, section) {
  const page = await browser.newPage({ viewport: { width: 1024, height: 720 } });
  await page.goto(shell.main);
  await page.locator(".language-switch__option").nth(language === "zh" ? 0 : 1).click();
  await page.locator(".section-nav__button").nth(NAV[section]).click();
  return page;
}

// Makes the window tall enough that the panel's main area shows its whole content without scrolling.
async function showWholeSection(page) {
  const hidden = await page.evaluate(() => {
    const main = document.querySelector(".panel-main");
    return main.scrollHeight - main.clientHeight;
  });
  await page.setViewportSize({ width: 1024, height: 720 + hidden });
}

async function shoot(page, name) {
  await page.waitForFunction(settled);
  await page.screenshot({ path: join(output, name) });
}

async function composerSettingsAndAbout(language) {
  const page = await openPanel(language, "composer");
  await page.getByTestId("composer").waitFor();
  await showWholeSection(page);
  await shoot(page, `panel-composer-${language}.png`);
  await page.setViewportSize({ width: 1024, height: 720 });
  await page.locator(".section-nav__button").nth(NAV.settings).click();
  await page.getByTestId("settings-screen").waitFor();
  await showWholeSection(page);
  await shoot(page, `panel-settings-${language}.png`);
  await page.setViewportSize({ width: 1024, height: 720 });
  await page.locator(".settings-card:last-child .pill-button").click();
  await page.getByTestId("about-version").filter({ hasText: /\d/ }).waitFor();
  await shoot(page, `panel-about-${language}.png`);
  await page.close();
}

// Imports a copy of a shipped model through the wizard, with the preview shown in English, then shows
// the custom figures section in Chinese.
async function importCustomFigure() {
  const source = join(home, "Rover Buddy.glb");
  copyFileSync(join(repoRoot, "resources", "models", "tiny-orbit-rover-buddy", "model.glb"), source);
  const page = await openPanel("en", "customFigures");
  await page.locator(".custom-figures__intro .pill-button--filled").click();
  // The browser shell's wizard takes the file from the browser's own picker.
  const chooser = page.waitForEvent("filechooser");
  await page.locator(".import-choose .pill-button").click();
  await (await chooser).setFiles(source);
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
    await composerSettingsAndAbout(language);
    const page = await openPanel(language, "library");
    await page.waitForFunction(() => document.querySelectorAll("article[data-figure-id]").length === 31);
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
