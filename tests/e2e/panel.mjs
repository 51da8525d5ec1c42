// Opening the control panel for a test, and moving between its sections as a user does.
import { writeFileSync } from "node:fs";
import { join } from "node:path";

// Settings under which the display case holds still and stays quiet: no turning, no effects, no music.
export const CALM_DISPLAY = {
  autoRotate: false,
  autoRotatePreferenceSet: true,
  displayEffectEnabled: false,
  backgroundMusicEnabled: false,
};

// A shell of its own for test `t` (from `session`, see session.mjs) with `stored` as its settings record
// (by default Chinese and a calm display case) and `env` added to its environment, and /main open once
// the panel shows (it appears only after reading the stored settings), in a page made with Playwright's
// context options `page` (a user agent, say): { shell, main, dataDir }.
export async function openPanel(session, t, { stored = { language: "zh", ...CALM_DISPLAY }, env = {}, page = {} } = {}) {
  const { shell, dataDir } = await session.startShellFor(t, (data) => {
    writeFileSync(join(data, "app_settings.json"), JSON.stringify(stored));
  }, env);
  const main = await session.browser.newPage(page);
  t.after(() => main.close());
  main.setDefaultTimeout(10000);
  await main.goto(shell.main);
  await main.getByTestId("control-panel").waitFor();
  return { shell, main, dataDir };
}

// Clicks the navigation button named `name` (in the panel's current language).
export const goTo = (main, name) => main.getByRole("navigation").getByRole("button", { name, exact: true }).click();

// Opens the library ("手办库") and waits for its figure cards.
export async function openLibrary(main) {
  await goTo(main, "手办库");
  await main.locator("article[data-figure-id]").first().waitFor();
}

// The action button of the figure card with id `figureId`.
export const figureAction = (main, figureId) => main.locator(`article[data-figure-id="${figureId}"] .asset-action`);

// Waits until that button offers `availability` (downloadable, downloading, ready or failed).
export const figureActionBecomes = (main, figureId, availability, timeout = 10000) =>
  main.locator(`article[data-figure-id="${figureId}"] .asset-action[data-availability="${availability}"]`).waitFor({ timeout });
