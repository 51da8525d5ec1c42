import { describe, expect, it } from "vitest";
import { readFileSync } from "node:fs";
import { captureStep, NAMED_KEYS, shortcutLabel, type KeyPress } from "./shortcutKeys";

/** A key press as a KeyboardEvent tells it; `held` names the modifiers down ("ctrl shift alt meta"). */
function press(key: string, code: string, held = ""): KeyPress {
  return {
    key,
    code,
    ctrlKey: held.includes("ctrl"),
    shiftKey: held.includes("shift"),
    altKey: held.includes("alt"),
    metaKey: held.includes("meta"),
  };
}

describe("reading the pressed keys as the stored shortcut", () => {
  it.each([
    [press("f", "KeyF", "ctrl alt"), "Ctrl+Alt+F"],
    [press("F12", "F12", "meta"), "Super+F12"],
    [press(" ", "Space", "ctrl shift alt"), "Ctrl+Shift+Alt+space"],
    // A function key with Ctrl alone is no program's everyday key.
    [press("F12", "F12", "ctrl"), "Ctrl+F12"],
    [press("F7", "F7", "ctrl shift"), "Ctrl+Shift+F7"],
    // Shift changes the character, not the key.
    [press("!", "Digit1", "ctrl shift alt"), "Ctrl+Shift+Alt+1"],
    [press("{", "BracketLeft", "meta shift"), "Shift+Super+bracketleft"],
    // The letter the layout puts on the key, not the one at its place on a US keyboard (AZERTY's A).
    [press("a", "KeyQ", "ctrl alt"), "Ctrl+Alt+A"],
    // A layout without Latin letters: the key's place.
    [press("а", "KeyF", "ctrl alt"), "Ctrl+Alt+F"],
    [press("PageDown", "PageDown", "meta ctrl"), "Ctrl+Super+Page_Down"],
    [press("ArrowLeft", "ArrowLeft", "meta"), "Super+Left"],
    [press("Enter", "NumpadEnter", "ctrl alt"), "Ctrl+Alt+Return"],
  ])("%j is %s", (keys, shortcut) => {
    expect(captureStep(keys)).toEqual({ kind: "keys", shortcut });
  });

  // Taken for the whole desktop, these would stop working in every other program.
  it.each([
    [press("c", "KeyC", "ctrl"), "Ctrl+C"],
    [press("v", "KeyV", "ctrl"), "Ctrl+V"],
    [press("z", "KeyZ", "ctrl"), "Ctrl+Z"],
    [press("T", "KeyT", "ctrl shift"), "Ctrl+Shift+T"],
    [press("!", "Digit1", "ctrl shift"), "Ctrl+Shift+1"],
    [press("Tab", "Tab", "ctrl"), "Ctrl+Tab"],
    [press("Enter", "NumpadEnter", "ctrl"), "Ctrl+Return"],
    [press("F4", "F4", "alt"), "Alt+F4"],
    [press("Tab", "Tab", "alt"), "Alt+Tab"],
    [press("ArrowLeft", "ArrowLeft", "alt"), "Alt+Left"],
    [press("f", "KeyF", "alt shift"), "Shift+Alt+F"],
  ])("refuses %j as %s, which belongs to other programs", (keys, shortcut) => {
    expect(captureStep(keys)).toEqual({ kind: "refused", shortcut });
  });

  it.each([
    ["a modifier alone", press("Control", "ControlLeft", "ctrl")],
    ["Alt and Ctrl alone", press("Alt", "AltLeft", "ctrl alt")],
    ["a key without Ctrl, Alt or Super", press("f", "KeyF")],
    ["a key with Shift alone", press("F", "KeyF", "shift")],
    ["a key no shortcut uses", press("AudioVolumeUp", "AudioVolumeUp", "ctrl alt")],
    ["Escape with a modifier", press("Escape", "Escape", "ctrl")],
  ])("goes on waiting after %s", (_what, keys) => {
    expect(captureStep(keys)).toEqual({ kind: "waiting" });
  });

  it("gives up on Escape", () => {
    expect(captureStep(press("Escape", "Escape"))).toEqual({ kind: "cancel" });
  });
});

describe("the shortcut as the row shows it", () => {
  it.each([
    ["Ctrl+Alt+F", "Ctrl+Alt+F"],
    ["Ctrl+Shift+Alt+space", "Ctrl+Shift+Alt+Space"],
    ["Super+Page_Up", "Super+Page Up"],
    ["Ctrl+Return", "Ctrl+Enter"],
    ["Alt+minus", "Alt+-"],
    ["Ctrl+Print", "Ctrl+Print Screen"],
  ])("%s as %s", (stored, shown) => {
    expect(shortcutLabel(stored)).toBe(shown);
  });
});

// The core reads the stored shortcut with its own list of key names: a key the row can take must be one
// the core knows, and the other way round.
it("names the same keys as the core", () => {
  const core = readFileSync(new URL("../../../src/commands/window/shortcut_keys.cpp", import.meta.url), "utf8");
  const list = /kNamedKeys = \{([^}]*)\}/.exec(core)?.[1] ?? "";
  const coreNames = [...list.matchAll(/"([^"]+)"/g)].map((match) => match[1]);
  expect(NAMED_KEYS.map((entry) => entry.name)).toEqual(coreNames);
});
