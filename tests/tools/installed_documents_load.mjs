// Loads the two documents of an installed browser shell in Debian's Chromium and waits until each has
// drawn itself: the control panel its header, the display case its first figure. The shell runs elsewhere (the
// fresh-machine check starts it inside a fresh Debian); its output, which names the two addresses, is
// read from the file given.
// Usage: node tests/tools/installed_documents_load.mjs <file the shell's output goes to>
import { readFileSync } from "node:fs";
import { launchBrowser, pageCondition } from "../e2e/shell.mjs";

const [outputFile] = process.argv.slice(2);
if (outputFile === undefined) {
  console.error("Usage: node tests/tools/installed_documents_load.mjs <file the shell's output goes to>");
  process.exit(2);
}

// The two addresses, once the shell has printed them (it does so as soon as it listens).
async function shellAddresses() {
  const deadline = Date.now() + 60_000;
  for (;;) {
    let output = "";
    try {
      output = readFileSync(outputFile, "utf8");
    } catch {
      // not written yet
    }
    const main = output.match(/control panel: (\S+)/)?.[1];
    const pet = output.match(/display case: +(\S+)/)?.[1];
    if (main && pet) return { main, pet };
    if (Date.now() > deadline) throw new Error(`The browser shell named no addresses within 60 s; it wrote:\n${output}`);
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

const { main, pet } = await shellAddresses();
const browser = await launchBrowser();
try {
  const panel = await browser.newPage();
  await panel.goto(main);
  await pageCondition(panel, () => document.querySelector(".panel-brand__name")?.textContent === "Lumora3D");
  console.log(`control panel loaded: ${main.split("?")[0]}`);
  const display = await browser.newPage({ viewport: { width: 264, height: 330 } });
  await display.goto(pet);
  await pageCondition(display, () => performance.getEntriesByName("lumora-first-figure").length > 0);
  console.log(`display case loaded and drew its figure: ${pet.split("?")[0]}`);
} finally {
  await browser.close();
}
