// The show/hide shortcut in the browser shell, which has no keys of the whole desktop: once the display
// case's page has applied the setting, the core says the shortcut is unavailable and the settings row says
// so; keys pressed in Chromium after the row's button become the stored shortcut, which the display case
// applies in turn, unless other programs keep them or a click elsewhere ended the waiting.
// Usage: LUMORA3D_BROWSER=<path to lumora3d-browser> node --test
import { test } from "node:test";
import assert from "node:assert/strict";
import { CALM_DISPLAY, goTo, openPanel } from "./panel.mjs";
import { browserSession } from "./session.mjs";
import { callCore } from "./shell.mjs";
import { eventually } from "./eventually.mjs";

const session = browserSession("lumora-show-shortcut-");

test("the browser shell offers no show/hide shortcut, and keys pressed after the row's button are stored", async (t) => {
  const { shell, main } = await openPanel(session, t, { stored: { language: "en", ...CALM_DISPLAY } });
  const pet = await session.browser.newPage({ viewport: { width: 264, height: 330 } });
  t.after(() => pet.close());
  await pet.goto(shell.pet);
  const status = (shortcut) =>
    eventually(() => callCore(main, "get_show_shortcut"), {
      until: (answer) => answer?.shortcut === shortcut,
      what: `the core's state of ${shortcut}`,
    });
  assert.deepEqual(await status("Ctrl+Alt+F"), { shortcut: "Ctrl+Alt+F", state: "unavailable" });

  await goTo(main, "Settings");
  const row = main.getByRole("group", { name: "Shortcut to show or hide the desktop display" });
  await row.getByText("Shortcuts that work in every window are not available on this desktop").waitFor();

  await row.getByRole("button", { name: "Change the shortcut, now Ctrl+Alt+F" }).click();
  await row.getByText("Press the new keys…").waitFor();
  // Keys every browser and editor keeps are refused, and the row goes on waiting.
  await main.keyboard.press("Control+Shift+KeyT");
  await row.getByText("Ctrl+Shift+T belongs to other programs or the window manager; hold Super, or Ctrl and Alt together").waitFor();
  await main.keyboard.press("Control+Alt+Digit7");
  await row.getByRole("button", { name: "Change the shortcut, now Ctrl+Alt+7" }).waitFor();
  await eventually(() => callCore(main, "load_app_settings"), {
    until: (stored) => stored?.showHideShortcut === "Ctrl+Alt+7",
    what: "the new keys to be stored",
  });
  assert.deepEqual(await status("Ctrl+Alt+7"), { shortcut: "Ctrl+Alt+7", state: "unavailable" });
  await row.getByText("Shortcuts that work in every window are not available on this desktop").waitFor();

  // A click elsewhere ends the waiting: keys pressed afterwards are not taken for the shortcut.
  await row.getByRole("button", { name: "Change the shortcut, now Ctrl+Alt+7" }).click();
  await row.getByText("Press the new keys…").waitFor();
  await main.getByText("Shortcut to show or hide the desktop display").click();
  const keys = row.getByRole("button", { name: "Change the shortcut, now Ctrl+Alt+7" });
  await keys.waitFor();
  await main.keyboard.press("Control+Alt+KeyA");
  assert.equal(await main.evaluate(() => window.__lumoraTest.settings.getState().showHideShortcut), "Ctrl+Alt+7");
  assert.equal(await keys.textContent(), "Ctrl+Alt+7");
});
