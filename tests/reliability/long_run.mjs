// A long run of both documents against the browser shell in Debian's Chromium (driven bare, as a user's
// browser runs them: see bare_chromium.mjs): the control panel and the display case stay open and poll as
// they always do while the stored settings change once a second (auto-rotation on and off, the display's
// size back and forth, saved as the panel saves them), and the resident memory and open descriptors of the
// shell and of Chromium's processes are read from /proc every minute, after a full collection of both
// pages' JavaScript heaps, whose sizes are shown beside. Ends with a table per minute and the growth after
// the first five minutes (the start's caches and pools filled); exits with 1 when the resident memory of the
// shell or of either page's renderer grew by 5 % or more after them or the shell's descriptors grew, so the
// run can serve as a check. It takes as long as asked: 30 minutes unless told.
// Usage: node tests/reliability/long_run.mjs [minutes]   (LUMORA3D_BROWSER names the browser shell to use)
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pageCondition, startShell, storeSettings } from "../e2e/shell.mjs";
import { launchBareChromium } from "./bare_chromium.mjs";
import { chromiumRole, cpuTicks, descriptorTargets, openDescriptors, processTree, residentKiB } from "./processes.mjs";

const minutes = Number(process.argv[2] ?? 30);
if (!Number.isInteger(minutes) || minutes < 1) {
  console.error(`The run's length is a whole number of minutes, at least 1 (got "${process.argv[2]}")`);
  process.exit(2);
}
const SETTLED_MINUTE = 5;
const RSS_GROWTH_LIMIT = 5; // percent
// The display case's default window size for one figure.
const DISPLAY_VIEWPORT = { width: 264, height: 330 };
// The two records the settings alternate between: both windows redraw, and the display case resizes.
const ALTERNATING_SETTINGS = [
  { autoRotate: false, autoRotatePreferenceSet: true, windowSize: 1.0, singleWindowSize: 1.0 },
  { autoRotate: true, autoRotatePreferenceSet: true, windowSize: 1.1, singleWindowSize: 1.1 },
];

// Opens `address` and counts, in the page, each time its settings store adopts a new auto-rotation. The
// page must be in sight: an unseen display case draws nothing and would make the run say nothing.
async function openDocument(browser, address, viewport) {
  const page = await browser.newPage(address, viewport);
  await pageCondition(page, () => window.__lumoraTest !== undefined && document.visibilityState === "visible");
  await page.evaluate(() => {
    window.__followed = 0;
    window.__lumoraTest.settings.subscribe((state, previous) => {
      if (state.autoRotate !== previous.autoRotate) window.__followed += 1;
    });
  });
  return page;
}

// The Chromium renderer that runs `page`: the one whose processor time grows most while the page's main
// thread is kept busy for a second (pages carry no process id of their own).
async function rendererOf(page, browserPid) {
  const renderers = processTree(browserPid).filter((pid) => chromiumRole(pid) === "renderer");
  if (renderers.length === 0) throw new Error(`Chromium ${browserPid} has no renderer processes`);
  const before = renderers.map(cpuTicks);
  await page.evaluate(() => {
    const end = performance.now() + 1000;
    while (performance.now() < end);
  });
  const grown = renderers.map((pid, index) => cpuTicks(pid) - before[index]);
  return renderers[grown.indexOf(Math.max(...grown))];
}

// The shell's descriptors over one minute: the fewest and most of the counts made once a second, and how
// many stayed open on the same thing from the minute's start to its end. The requests' connections come
// and go within a second (the server closes each after a few requests), so the counts move with the
// moment they are taken; a leaked descriptor stays and raises the held number.
function watchDescriptors(pid) {
  const first = descriptorTargets(pid);
  let low = first.size;
  let high = first.size;
  return {
    count() {
      const open = openDescriptors(pid);
      low = Math.min(low, open);
      high = Math.max(high, open);
    },
    result() {
      const last = descriptorTargets(pid);
      return { low, high, held: [...first].filter((target) => last.has(target)).length };
    },
  };
}

// One row of the table: resident memory in KiB per process or group, and descriptor counts.
function sample(minute, processes, shellDescriptors) {
  const chromium = processTree(processes.browser);
  const gpu = chromium.filter((pid) => chromiumRole(pid) === "gpu-process");
  const named = new Set([processes.browser, processes.panel, processes.display, ...gpu]);
  const others = chromium.filter((pid) => !named.has(pid));
  return {
    minute,
    shell: residentKiB(processes.shell),
    panel: residentKiB(processes.panel),
    display: residentKiB(processes.display),
    browser: residentKiB(processes.browser),
    gpu: gpu.reduce((sum, pid) => sum + residentKiB(pid), 0),
    others: others.reduce((sum, pid) => sum + residentKiB(pid), 0),
    otherCount: others.length,
    shellFdsLow: shellDescriptors.low,
    shellFdsHigh: shellDescriptors.high,
    shellFdsHeld: shellDescriptors.held,
    chromiumFds: chromium.reduce((sum, pid) => sum + openDescriptors(pid), 0),
  };
}

const sleepUntil = (time) => new Promise((resolve) => setTimeout(resolve, Math.max(0, time - Date.now())));
const mib = (kib) => (kib / 1024).toFixed(1);
const growth = (from, to) => ((to - from) / from) * 100;

function printTable(rows) {
  const columns = [
    ["min", (row) => String(row.minute)],
    ["shell MiB", (row) => mib(row.shell)],
    ["shell fds", (row) => `${row.shellFdsLow}-${row.shellFdsHigh}`],
    ["held", (row) => String(row.shellFdsHeld)],
    ["panel MiB", (row) => mib(row.panel)],
    ["display MiB", (row) => mib(row.display)],
    ["panel heap", (row) => mib(row.panelHeap)],
    ["display heap", (row) => mib(row.displayHeap)],
    ["browser MiB", (row) => mib(row.browser)],
    ["GPU MiB", (row) => mib(row.gpu)],
    ["others MiB (n)", (row) => `${mib(row.others)} (${row.otherCount})`],
    ["Chromium fds", (row) => String(row.chromiumFds)],
    ["saves", (row) => String(row.saves)],
    ["panel/display followed", (row) => `${row.panelFollowed}/${row.displayFollowed}`],
  ];
  const cells = [columns.map(([title]) => title), ...rows.map((row) => columns.map(([, cell]) => cell(row)))];
  const widths = columns.map((_, index) => Math.max(...cells.map((line) => line[index].length)));
  for (const line of cells) console.log(line.map((cell, index) => cell.padStart(widths[index])).join("  "));
}

// The summary, and whether the shell stayed flat after the settled minute and the run went the whole way
// (`stopped` says why it did not).
function summarise(rows, stopped) {
  const failures = stopped === undefined ? [] : [`the run stopped after ${rows.length} min: ${stopped}`];
  if (rows.length === 0) {
    console.log(`FAIL: ${failures.join("; ")}`);
    return false;
  }
  // A run too short to reach it compares with its first minute.
  const settled = rows.length > SETTLED_MINUTE ? rows[SETTLED_MINUTE - 1] : rows[0];
  const last = rows[rows.length - 1];
  console.log(`\nFrom minute ${settled.minute} to minute ${last.minute}:`);
  const measures = [
    ["shell", "shell"],
    ["control panel's renderer", "panel"],
    ["display case's renderer", "display"],
    ["control panel's JS heap", "panelHeap"],
    ["display case's JS heap", "displayHeap"],
    ["Chromium's browser process", "browser"],
    ["Chromium's GPU process", "gpu"],
  ];
  for (const [what, key] of measures) {
    console.log(`  ${what.padEnd(28)} ${mib(settled[key]).padStart(7)} -> ${mib(last[key]).padStart(7)} MiB  `
      + `${growth(settled[key], last[key]).toFixed(1).padStart(6)} %`);
  }
  const fdsAt = (minute) => {
    const row = rows.find((candidate) => candidate.minute === minute);
    return row === undefined ? "-" : `${row.shellFdsHeld} (${row.shellFdsLow}-${row.shellFdsHigh})`;
  };
  console.log(`  shell's descriptors held through the minute (counted once a second): minute 1 ${fdsAt(1)}, `
    + `minute ${SETTLED_MINUTE} ${fdsAt(SETTLED_MINUTE)}, minute ${last.minute} ${fdsAt(last.minute)}`);
  const watched = [["the shell", "shell"], ["the control panel's renderer", "panel"], ["the display case's renderer", "display"]];
  for (const [what, key] of watched) {
    const grown = growth(settled[key], last[key]);
    if (grown >= RSS_GROWTH_LIMIT) failures.push(`${what}'s resident memory grew by ${grown.toFixed(1)} %`);
  }
  if (last.shellFdsHeld > settled.shellFdsHeld) {
    failures.push(`the shell's held descriptors grew from ${settled.shellFdsHeld} to ${last.shellFdsHeld}`);
  }
  if (rows.some((row) => row.panelFollowed === 0 || row.displayFollowed === 0)) {
    failures.push("a document stopped following the settings for a whole minute");
  }
  console.log(failures.length === 0 ? "PASS: the shell and both renderers stayed flat" : `FAIL: ${failures.join("; ")}`);
  return failures.length === 0;
}

// Changes the settings once a second for `minutes` and adds a row to `rows` at the end of each minute.
async function measure(pages, processes, rows) {
  const start = Date.now();
  let descriptors = watchDescriptors(processes.shell);
  let saves = 0;
  let followedBefore = { panel: 0, display: 0 };
  for (let second = 1; second <= minutes * 60; second += 1) {
    await sleepUntil(start + second * 1000);
    await storeSettings(pages.panel, ALTERNATING_SETTINGS[second % 2]);
    saves += 1;
    descriptors.count();
    if (second % 60 !== 0) continue;
    const followed = {
      panel: await pages.panel.evaluate(() => window.__followed),
      display: await pages.display.evaluate(() => window.__followed),
    };
    const heaps = { panel: await pages.panel.heapAfterCollection(), display: await pages.display.heapAfterCollection() };
    const row = {
      ...sample(second / 60, processes, descriptors.result()),
      panelHeap: heaps.panel / 1024,
      displayHeap: heaps.display / 1024,
      saves,
      panelFollowed: followed.panel - followedBefore.panel,
      displayFollowed: followed.display - followedBefore.display,
    };
    rows.push(row);
    console.log(`minute ${row.minute}: shell ${mib(row.shell)} MiB, ${row.shellFdsLow}-${row.shellFdsHigh} fds `
      + `(${row.shellFdsHeld} held); panel ${mib(row.panel)} MiB, display ${mib(row.display)} MiB`);
    descriptors = watchDescriptors(processes.shell);
    saves = 0;
    followedBefore = followed;
  }
}

const home = mkdtempSync(join(tmpdir(), "lumora-long-run-"));
const shell = await startShell(home);
let shellEnd;
shell.child.on("exit", (code, signal) => {
  shellEnd = `the shell ended (${signal ?? `exit code ${code}`})`;
});
const browser = await launchBareChromium();
let passed = false;
try {
  const pages = {
    panel: await openDocument(browser, shell.main),
    display: await openDocument(browser, shell.pet, DISPLAY_VIEWPORT),
  };
  const processes = { shell: shell.child.pid, browser: browser.pid };
  processes.panel = await rendererOf(pages.panel, processes.browser);
  processes.display = await rendererOf(pages.display, processes.browser);
  if (processes.panel === processes.display) console.log("Both documents share one renderer process.");
  console.log(`Running ${minutes} min: shell ${processes.shell}, Chromium ${processes.browser}, `
    + `panel's renderer ${processes.panel}, display's renderer ${processes.display}`);

  // A failure part way still shows the minutes measured before it.
  const rows = [];
  let stopped;
  try {
    await measure(pages, processes, rows);
  } catch (error) {
    stopped = [shellEnd, error.message.split("\n")[0]].filter(Boolean).join("; ");
  }
  console.log();
  if (rows.length > 0) printTable(rows);
  passed = summarise(rows, stopped);
} finally {
  await browser.close();
  shell.child.kill();
  rmSync(home, { recursive: true, force: true });
}
process.exit(passed ? 0 : 1);
