// "Show on" and the monitors in Debian's Chromium against the browser shell, whose virtual desktop the
// test plugs monitors into and unplugs them from: the settings screen lists the monitors by name; a
// monitor chosen there takes the display case; the monitor it is on unplugged, the case moves fully into
// a remaining one, and plugged back the case returns; wherever the case is left keeps it where it is.
// Judged from the virtual window's state and the stored record.
// Usage: LUMORA3D_BROWSER=<path to lumora3d-browser> node --test
import { test } from "node:test";
import assert from "node:assert/strict";
import { CALM_DISPLAY, goTo, openPanel } from "./panel.mjs";
import { browserSession } from "./session.mjs";
import { callCore, pageCondition, shellControl } from "./shell.mjs";
import { eventually } from "./eventually.mjs";

const session = browserSession("lumora-monitors-");
const area = (x) => ({ x, y: 0, width: 1920, height: 1040 });
const LEFT = { name: "LEFT", x: 0, y: 0, width: 1920, height: 1080, scaleFactor: 1, workArea: area(0) };
const RIGHT = { name: "RIGHT", x: 1920, y: 0, width: 1920, height: 1080, scaleFactor: 1, workArea: area(1920) };
const SINGLE = { width: 264, height: 330 };
// The first start's place: the bottom-right corner of a work area.
const cornerOf = (monitor) => ({ x: monitor.x + 1920 - 264 - 36, y: 1040 - 330 - 48 });

const petPosition = async (shell) => (await shellControl(shell)).windows.pet.position;
const petAt = (shell, position, what) =>
  eventually(() => petPosition(shell), { until: (seen) => seen.x === position.x && seen.y === position.y, what });
const choices = (main) => main.getByRole("group", { name: "Show on" }).locator("label");

test("the case goes to the monitor chosen, leaves it when it is unplugged and returns when it is plugged back", async (t) => {
  const { shell, main } = await openPanel(session, t, { stored: { language: "en", ...CALM_DISPLAY } });
  await shellControl(shell, "monitors", [LEFT, RIGHT]);
  await goTo(main, "Settings");
  const row = main.getByRole("group", { name: "Show on" });
  await eventually(() => choices(main).allTextContents(), {
    until: (names) => JSON.stringify(names) === JSON.stringify(["Where I leave it", "LEFT", "RIGHT"]),
    what: "the monitors listed by name",
  });
  assert.equal(await row.getByRole("radio", { name: "Where I leave it" }).isChecked(), true);

  const pet = await session.browser.newPage({ viewport: SINGLE });
  t.after(() => pet.close());
  await pet.goto(shell.pet);
  await pageCondition(pet, () => window.__lumoraTest !== undefined);
  await petAt(shell, cornerOf(LEFT), "the case in the first monitor's corner");

  await row.getByRole("radio", { name: "RIGHT" }).check();
  await petAt(shell, cornerOf(RIGHT), "the case on the monitor chosen");
  await eventually(() => callCore(main, "load_app_settings"), { until: (stored) => stored?.showOn === "RIGHT", what: "the choice stored" });

  await shellControl(shell, "monitors", [LEFT]);
  const moved = await eventually(() => petPosition(shell), {
    until: ({ x, y }) => x >= 0 && x + SINGLE.width <= 1920 && y >= 0 && y + SINGLE.height <= 1040,
    what: "the case fully inside the remaining monitor",
  });
  assert.deepEqual(moved, cornerOf(LEFT), "where it was last left on that monitor");
  // The choice is kept, and said to be unplugged.
  await eventually(() => choices(main).allTextContents(), {
    until: (names) => names.at(-1) === "RIGHT (not connected)",
    what: "the chosen monitor marked as not connected",
  });

  await shellControl(shell, "monitors", [LEFT, RIGHT]);
  await petAt(shell, cornerOf(RIGHT), "the case back on the monitor plugged in again");

  await row.getByRole("radio", { name: "LEFT" }).check();
  await petAt(shell, cornerOf(LEFT), "the case on the other monitor chosen");
  await row.getByRole("radio", { name: "Where I leave it" }).check();
  await eventually(() => callCore(main, "load_app_settings"), { until: (stored) => stored?.showOn === null, what: "no monitor chosen" });
  // Each monitor keeps its place as the corner's distance from its own corner: the same on both here.
  const corner = cornerOf({ x: 0 });
  assert.deepEqual(await callCore(main, "load_monitor_places"), { home: "LEFT", places: { LEFT: corner, RIGHT: corner } });
});

test("left where the user put it, the case returns to its own monitor when that is plugged back", async (t) => {
  const { shell, main } = await openPanel(session, t, { stored: { language: "zh", ...CALM_DISPLAY } });
  await shellControl(shell, "monitors", [RIGHT, LEFT]);
  const pet = await session.browser.newPage({ viewport: SINGLE });
  t.after(() => pet.close());
  await pet.goto(shell.pet);
  await pageCondition(pet, () => window.__lumoraTest !== undefined);
  // The first start's corner of the monitor holding the screen's origin.
  await petAt(shell, cornerOf(LEFT), "the case in its first place");
  await eventually(() => callCore(main, "load_monitor_places"), { until: (places) => places.home === "LEFT", what: "its home" });

  await shellControl(shell, "monitors", [RIGHT]);
  await petAt(shell, cornerOf(RIGHT), "the case on the remaining monitor");
  await shellControl(shell, "monitors", [RIGHT, LEFT]);
  await petAt(shell, cornerOf(LEFT), "the case back on its own monitor");
  assert.equal((await callCore(main, "load_monitor_places")).home, "LEFT");
});

test("a monitor chosen before the start takes the case at its first showing, not after", async (t) => {
  const { shell } = await openPanel(session, t, { stored: { language: "en", ...CALM_DISPLAY, showOn: "RIGHT" } });
  await shellControl(shell, "monitors", [LEFT, RIGHT]);
  const pet = await session.browser.newPage({ viewport: SINGLE });
  t.after(() => pet.close());
  // A core slow to hand this page the stored settings: they come a second after its display root is
  // up, or as soon as the page asks to show the case before. Where the shell has the case the moment
  // the page asks to show it is noted.
  const shownAt = [];
  let handOver;
  const settingsHeld = new Promise((resolve) => (handOver = resolve));
  await pet.route("**/ipc/invoke", async (route) => {
    const { command } = route.request().postDataJSON() ?? {};
    if (command === "load_app_settings") await settingsHeld;
    if (command === "show_pet_window") {
      shownAt.push(await petPosition(shell));
      handOver();
    }
    await route.continue();
  });
  await pet.goto(shell.pet);
  await pageCondition(pet, () => document.querySelector("[data-testid=display-root]") !== null);
  setTimeout(handOver, 1000);
  await eventually(() => shownAt.length, { what: "the case shown" });
  assert.deepEqual(shownAt[0], cornerOf(RIGHT), "shown first on the monitor chosen");
});

test("dragged onto another monitor than the one chosen, the case stays there and the choice follows it", async (t) => {
  const { shell, main } = await openPanel(session, t, { stored: { language: "en", ...CALM_DISPLAY, showOn: "LEFT" } });
  await shellControl(shell, "monitors", [LEFT, RIGHT]);
  const pet = await session.browser.newPage({ viewport: SINGLE });
  t.after(() => pet.close());
  await pet.goto(shell.pet);
  await pageCondition(pet, () => window.__lumoraTest !== undefined);
  await petAt(shell, cornerOf(LEFT), "the case on the monitor chosen");

  // Let go wholly on the monitor to its right, 36 pixels past the edge.
  await pet.mouse.move(130, 160);
  await pet.mouse.down();
  await pet.mouse.move(466, 160, { steps: 10 });
  await pet.mouse.up();
  const dropped = { x: cornerOf(LEFT).x + 336, y: cornerOf(LEFT).y };
  await petAt(shell, dropped, "the case where it was let go");
  await eventually(() => callCore(main, "load_app_settings"), { until: (stored) => stored?.showOn === "RIGHT", what: "the choice following the drag" });
  assert.deepEqual(await callCore(main, "load_monitor_places"), {
    home: "RIGHT",
    places: { LEFT: cornerOf({ x: 0 }), RIGHT: { x: dropped.x - 1920, y: dropped.y } },
  });
  assert.deepEqual(await petPosition(shell), dropped);
});

test("monitors with long names are offered in a list that fits the row, and one picked there is stored", async (t) => {
  const { shell, main } = await openPanel(session, t, { stored: { language: "en", ...CALM_DISPLAY } });
  const named = (monitor, name) => ({ ...monitor, name });
  const longNames = ["Dell Inc. DELL U2723QE 5KJ0P34 (DP-1)", "LG Electronics LG ULTRAGEAR 27GN950 (HDMI-1)"];
  await shellControl(shell, "monitors", [named(LEFT, longNames[0]), named(RIGHT, longNames[1])]);
  await goTo(main, "Settings");
  const row = main.getByRole("group", { name: "Show on" });
  const list = row.getByRole("combobox");
  await list.waitFor();
  const [rowBox, listBox] = [await row.boundingBox(), await list.boundingBox()];
  assert.ok(listBox.x >= rowBox.x && listBox.x + listBox.width <= rowBox.x + rowBox.width, "the list inside the row");
  await list.selectOption({ label: longNames[1] });
  await eventually(() => callCore(main, "load_app_settings"), { until: (stored) => stored?.showOn === longNames[1], what: "the monitor picked stored" });
});
