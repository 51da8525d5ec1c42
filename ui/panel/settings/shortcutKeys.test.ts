import { describe, expect, it } from "vitest";
import { captureStep, shortcutLabel, type KeyPress } from "./shortcutKeys";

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
    // Shift changes the character, not the key.
    [press("F", "KeyF", "ctrl shift"), "Ctrl+Shift+F"],
    [press("!", "Digit1", "ctrl shift"), "Ctrl+Shift+1"],
    [press("{", "BracketLeft", "alt shift"), "Shift+Alt+bracketleft"],
    // The letter the layout puts on the key, not the one at its place on a US keyboard (AZERTY's A).
    [press("a", "KeyQ", "ctrl alt"), "Ctrl+Alt+A"],
    // A layout without Latin letters: the key's place.
    [press("а", "KeyF", "ctrl alt"), "Ctrl+Alt+F"],
    [press("PageDown", "PageDown", "meta ctrl"), "Ctrl+Super+Page_Down"],
    [press("ArrowLeft", "ArrowLeft", "alt"), "Alt+Left"],
    [press("Enter", "NumpadEnter", "ctrl"), "Ctrl+Return"],
  ])("%j is %s", (keys, shortcut) => {
    expect(captureStep(keys)).toEqual({ kind: "keys", shortcut });
  });

  it.each([
    ["a modifier alone", press("Control", "ControlLeft", "ctrl")],
    ["Alt and Ctrl alone", press("Alt", "AltLeft", "ctrl alt")],
    ["a key without Ctrl, Alt or Super", press("f", "KeyF")],
    ["a key with Shift alone", press("F", "KeyF", "shift")],
    ["a key no shortcut uses", press("AudioVolumeUp", "AudioVolumeUp", "ctrl")],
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
