// How soon a switch flipped in the control panel shows in the display case, in headless Chromium against
// the browser shell: the base switch is flipped in the panel's store, and the times are taken (one clock,
// the browser's) when the panel sends its save and when the display case's store has the new value.
// Beside it the obvious alternative, the settings poll alone, measured with the display case's page
// deaf to the saved event (as a shell whose events do not arrive would leave it).
// Goal: the display case has the change within 100 ms of the save.
// Usage: node tests/benchmarks/settings_sync.mjs   (LUMORA3D_BROWSER names the browser shell to use)
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launchBrowser, pageCondition, startShell } from "../e2e/shell.mjs";

const FLIPS = 15;
const POLL_FLIPS = 4;

// Runs in the panel before its own scripts: notes when each save leaves for the core and when the core
// has answered it.
function noteSaves() {
  window.__saves = [];
  const send = window.fetch.bind(window);
  window.fetch = (input, init) => {
    if (!String(input).endsWith("/ipc/invoke") || !String(init?.body).includes('"command":"save_app_settings"')) {
      return send(input, init);
    }
    const save = { sent: Date.now() };
    window.__saves.push(save);
    return send(input, init).then((response) => {
      save.answered = Date.now();
      return response;
    });
  };
}

// Runs in the display case before its own scripts: notes when each saved event reaches the page.
function noteSavedEvents() {
  window.__eventTimes = [];
  const listen = EventSource.prototype.addEventListener;
  EventSource.prototype.addEventListener = function (type, listener, options) {
    const noted = (event) => {
      if (String(event.data).includes('"event":"app-settings-saved"')) window.__eventTimes.push(Date.now());
      listener.call(this, event);
    };
    return listen.call(this, type, noted, options);
  };
}

// Runs in the display case before its own scripts: drops the saved event, so only the poll is left.
function deafToSavedEvent() {
  const listen = EventSource.prototype.addEventListener;
  EventSource.prototype.addEventListener = function (type, listener, options) {
    const filtered = (event) => {
      if (!String(event.data).includes('"event":"app-settings-saved"')) listener.call(this, event);
    };
    return listen.call(this, type, filtered, options);
  };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function openWindows(browser, shell, petScripts) {
  const main = await browser.newPage();
  await main.addInitScript(noteSaves);
  await main.goto(shell.main);
  const pet = await browser.newPage();
  for (const script of petScripts) await pet.addInitScript(script);
  await pet.goto(shell.pet);
  for (const page of [main, pet]) await pageCondition(page, () => window.__lumoraTest !== undefined);
  // The panel's own first save (before it shows the display case) is over before the flips begin.
  await main.waitForTimeout(1500);
  return { main, pet };
}

// Flips the base switch `flips` times: for each, ms from the flip and from its save to the display case having it.
async function measure(browser, shell, flips, petScripts) {
  const { main, pet } = await openWindows(browser, shell, petScripts);
  const rows = [];
  for (let flip = 0; flip < flips; flip += 1) {
    const next = await pet.evaluate(() => !window.__lumoraTest.settings.getState().displayBaseEnabled);
    const adopted = pet.evaluate(
      (value) =>
        new Promise((resolve) => {
          const stop = window.__lumoraTest.settings.subscribe((state) => {
            if (state.displayBaseEnabled !== value) return;
            stop();
            resolve(Date.now());
          });
        }),
      next,
    );
    const savesBefore = await main.evaluate(() => window.__saves.length);
    const eventsBefore = await pet.evaluate(() => window.__eventTimes?.length);
    const flipped = await main.evaluate((value) => {
      window.__lumoraTest.settings.getState().setDisplayBaseEnabled(value);
      return Date.now();
    }, next);
    const shown = await adopted;
    const save = await main.evaluate((count) => window.__saves[count], savesBefore);
    const event = await pet.evaluate((count) => window.__eventTimes?.[count], eventsBefore);
    rows.push({ fromFlip: shown - flipped, fromSave: shown - save.sent, answered: save.answered - save.sent, event: event - save.sent });
    // A user flips once and looks: the display case has shown the base (or taken it away) before the next flip.
    await pet.waitForTimeout(1000);
  }
  await main.close();
  await pet.close();
  return rows;
}

function report(title, rows) {
  const line = (what, values) =>
    `  ${what.padEnd(44)} ${`${median(values)} ms (${Math.min(...values)}-${Math.max(...values)})`.padStart(22)}`;
  console.log(`${title}, ${rows.length} flips: median (range)`);
  console.log(line("from the save to the display case's store", rows.map((row) => row.fromSave)));
  console.log(line("from the flip (500 ms save debounce too)", rows.map((row) => row.fromFlip)));
  console.log(line("the save's answer to the panel, for comparison", rows.map((row) => row.answered)));
  if (rows.every((row) => Number.isFinite(row.event))) {
    console.log(line("the saved event reaching the display's page", rows.map((row) => row.event)));
  }
  console.log(`  flips shown more than 100 ms after their save: ${rows.filter((row) => row.fromSave > 100).length} of ${rows.length}`);
}

const dataHome = mkdtempSync(join(tmpdir(), "lumora-settings-sync-"));
const shell = await startShell(dataHome);
const browser = await launchBrowser();
try {
  report("Saved event (the display case adopts the record the core tells it)", await measure(browser, shell, FLIPS, [noteSavedEvents]));
  report("Settings poll alone (every 5 s)", await measure(browser, shell, POLL_FLIPS, [deafToSavedEvent]));
} finally {
  await browser.close();
  shell.child.kill();
  rmSync(dataHome, { recursive: true, force: true });
}
