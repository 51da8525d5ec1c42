// The control panel's start-up in headless Chromium against the browser shell: from the start of the
// navigation to /main until the library (opened at once with its navigation button) holds its 31
// figure cards and answers a click on one with its detail dialog, beside the time to the panel's frame
// in the same loads; each load in a fresh browser context, so nothing comes from a cache.
// Then the page's JavaScript heap after a forced collection (CDP): the panel with the library open,
// beside an empty page, the panel on its opening section, and the display case with its figure drawn.
// Goals: library interactive under 500 ms, heap under 60 MB.
// Usage: node tests/benchmarks/panel_startup.mjs   (LUMORA3D_BROWSER names the browser shell to use)
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { heapAfterCollection } from "../e2e/heap.mjs";
import { drawnBounds, pictureWhen } from "../e2e/pixels.mjs";
import { launchBrowser, startShell } from "../e2e/shell.mjs";

const LOADS = 7;
const FIGURES = 31;

// Runs in the page before its own scripts: clicks the library's navigation button as soon as it is
// there, then, once all figure cards are, clicks the first card and waits for its dialog to be painted.
// window.__startup resolves to the times since the navigation started: { frame, cards, interactive }.
function watchStartup({ figures }) {
  const times = {};
  window.__startup = new Promise((resolve) => {
    const observer = new MutationObserver(() => {
      if (times.frame === undefined && document.querySelector('[data-testid="control-panel"]')) times.frame = performance.now();
      const library = [...document.querySelectorAll("nav button")].find((button) => /^(Library|手办库)$/.test(button.textContent));
      if (times.library === undefined && library) {
        times.library = performance.now();
        library.click();
      }
      const cards = document.querySelectorAll("article[data-figure-id]");
      if (times.cards === undefined && cards.length === figures) {
        times.cards = performance.now();
        cards[0].querySelector("button").click();
      }
      if (times.cards !== undefined && document.querySelector('[role="dialog"]')) {
        observer.disconnect();
        // Painted once the frame after the change has been drawn.
        requestAnimationFrame(() => setTimeout(() => resolve({ ...times, interactive: performance.now() })));
      }
    });
    observer.observe(document, { childList: true, subtree: true });
  });
}

// A page in a browser context of its own (an empty cache).
async function inFreshContext(browser, use) {
  const context = await browser.newContext();
  try {
    return await use(await context.newPage());
  } finally {
    await context.close();
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const mb = (bytes) => `${(bytes / 1024 / 1024).toFixed(1).padStart(6)} MB`;

async function measureStartup(browser, shell) {
  const runs = [];
  for (let load = 0; load < LOADS; load += 1) {
    runs.push(await inFreshContext(browser, async (page) => {
      await page.addInitScript(watchStartup, { figures: FIGURES });
      await page.goto(shell.main);
      return page.evaluate(() => window.__startup);
    }));
  }
  console.log(`  From the start of navigation to /main, medians of ${LOADS} loads (slowest in brackets):`);
  for (const [what, key] of [["panel's frame in the document", "frame"], [`library with its ${FIGURES} figure cards`, "cards"],
    ["a card's click answered, dialog painted (< 500)", "interactive"]]) {
    const values = runs.map((run) => run[key]);
    console.log(`  ${what.padEnd(50)} ${`${median(values).toFixed(0)} ms (${Math.max(...values).toFixed(0)})`.padStart(18)}`);
  }
}

async function measureHeap(browser, shell) {
  const rows = [];
  await inFreshContext(browser, async (page) => {
    await page.goto("about:blank");
    rows.push(["empty page (about:blank)", await heapAfterCollection(page)]);
  });
  await inFreshContext(browser, async (page) => {
    await page.goto(shell.main);
    await page.getByTestId("control-panel").waitFor();
    rows.push(["control panel, opening section", await heapAfterCollection(page)]);
  });
  await inFreshContext(browser, async (page) => {
    await page.addInitScript(watchStartup, { figures: FIGURES });
    await page.goto(shell.main);
    await page.evaluate(() => window.__startup);
    await page.waitForLoadState("networkidle"); // the cards' pictures are in
    rows.push([`control panel, library with ${FIGURES} cards (< 60 MB)`, await heapAfterCollection(page)]);
  });
  await inFreshContext(browser, async (page) => {
    await page.setViewportSize({ width: 300, height: 300 });
    await page.goto(shell.pet);
    await pictureWhen(page, (shot) => (drawnBounds(shot)?.count ?? 0) > 2000, 60000);
    rows.push(["display case, figure drawn", await heapAfterCollection(page)]);
  });
  console.log("  JavaScript heap after a forced collection:");
  for (const [what, bytes] of rows) console.log(`  ${what.padEnd(50)} ${mb(bytes)}`);
}

const home = mkdtempSync(join(tmpdir(), "lumora-panel-startup-"));
const shell = await startShell(home);
const browser = await launchBrowser();
try {
  await measureStartup(browser, shell);
  await measureHeap(browser, shell);
} finally {
  await browser.close();
  shell.child.kill();
  rmSync(home, { recursive: true, force: true });
}
