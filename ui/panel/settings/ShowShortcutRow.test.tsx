// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

const bridge = vi.hoisted(() => ({
  invoke: vi.fn((_command: string, _args?: unknown): Promise<unknown> => Promise.resolve(null)),
  handlers: new Map<string, (event: { payload: unknown }) => void>(),
}));
vi.mock("../../platform", () => ({
  invoke: bridge.invoke,
  listen: vi.fn((event: string, handler: (event: { payload: unknown }) => void) => {
    bridge.handlers.set(event, handler);
    return Promise.resolve(() => bridge.handlers.delete(event));
  }),
}));

import { ShowShortcutRow } from "./ShowShortcutRow";
import { useSettingsStore } from "../../state";
import { initialSettingsState } from "../../state/settingsStore";

const shortcut = () => useSettingsStore.getState().showHideShortcut;
const row = () => screen.getByRole("group", { name: /desktop display|桌面展示/ });
const keysButton = () => row().querySelector<HTMLButtonElement>(".show-shortcut__keys");

/** The core telling the row what became of the applied keys. */
function tell(status: unknown): void {
  act(() => bridge.handlers.get("show-shortcut-changed")?.({ payload: status }));
}

beforeEach(() => {
  bridge.invoke.mockReset();
  bridge.invoke.mockResolvedValue({ shortcut: "Ctrl+Alt+F", state: "active" });
  useSettingsStore.setState({ ...initialSettingsState(), language: "en", _saveSettings: vi.fn() });
});
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});
const warningDot = () => row().querySelector(".show-shortcut__warning");

describe("the show/hide shortcut row", () => {
  it("takes the next combination pressed after its button, and Escape gives up waiting", () => {
    render(<ShowShortcutRow />);
    expect(screen.getByRole("button", { name: "Change the shortcut, now Ctrl+Alt+F" })).toBeTruthy();

    fireEvent.click(keysButton()!);
    expect(keysButton()!.textContent).toBe("Press the new keys…");
    expect(row().textContent).toContain("Hold Super, or Ctrl and Alt together, and press a key");
    // Modifiers alone and a key without any leave it waiting; the page's own handlers see none of them.
    const pageHeard = vi.fn();
    document.body.addEventListener("keydown", pageHeard);
    fireEvent.keyDown(document.body, { key: "Control", code: "ControlLeft", ctrlKey: true });
    fireEvent.keyDown(document.body, { key: "k", code: "KeyK" });
    expect(keysButton()!.textContent).toBe("Press the new keys…");
    fireEvent.keyDown(document.body, { key: " ", code: "Space", ctrlKey: true, shiftKey: true, altKey: true });
    expect(pageHeard).not.toHaveBeenCalled();
    expect(shortcut()).toBe("Ctrl+Shift+Alt+space");
    expect(keysButton()!.textContent).toBe("Ctrl+Shift+Alt+Space");

    fireEvent.click(keysButton()!);
    fireEvent.keyDown(document.body, { key: "Escape", code: "Escape" });
    expect(shortcut()).toBe("Ctrl+Shift+Alt+space");
    expect(keysButton()!.textContent).toBe("Ctrl+Shift+Alt+Space");
    // Once it stopped waiting, keys are the page's again.
    fireEvent.keyDown(document.body, { key: "g", code: "KeyG", ctrlKey: true, altKey: true });
    expect(shortcut()).toBe("Ctrl+Shift+Alt+space");
    expect(pageHeard).toHaveBeenCalledOnce();
    document.body.removeEventListener("keydown", pageHeard);
  });

  it("turns the shortcut off, says so without a warning, and offers to set one again", async () => {
    bridge.invoke.mockResolvedValue({ shortcut: "Ctrl+Alt+F", state: "taken" });
    render(<ShowShortcutRow />);
    await screen.findByText(/is taken by another program/);
    expect(warningDot()).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Turn off" }));
    expect(shortcut()).toBe("");
    tell({ shortcut: "", state: "off" });
    expect(row().textContent).toContain("The shortcut is off");
    expect(warningDot()).toBeNull();
    expect(screen.queryByRole("button", { name: "Turn off" })).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "Set a shortcut" }));
    fireEvent.keyDown(document.body, { key: "F9", code: "F9", metaKey: true });
    expect(shortcut()).toBe("Super+F9");
  });

  it("says what the desktop made of the current keys only, in the user's language", async () => {
    bridge.invoke.mockResolvedValue({ shortcut: "Ctrl+Alt+F", state: "taken" });
    render(<ShowShortcutRow />);
    expect(await screen.findByText("Ctrl+Alt+F is taken by another program; choose other keys")).toBeTruthy();
    expect(bridge.invoke).toHaveBeenCalledWith("get_show_shortcut");

    // New keys chosen: the old keys' state no longer speaks for them, until the core tells theirs.
    fireEvent.click(keysButton()!);
    fireEvent.keyDown(document.body, { key: "k", code: "KeyK", ctrlKey: true, altKey: true });
    expect(screen.queryByText(/is taken by another program/)).toBeNull();
    expect(row().textContent).toContain("Press these keys in any window to hide the desktop display");
    tell({ shortcut: "Ctrl+Alt+F", state: "active" });
    tell({ shortcut: "Ctrl+Alt+K", state: "unavailable" });
    expect(screen.getByText("Shortcuts that work in every window are not available on this desktop")).toBeTruthy();

    act(() => useSettingsStore.setState({ language: "zh" }));
    expect(screen.getByText("当前桌面不支持全局快捷键")).toBeTruthy();
    tell({ shortcut: "Ctrl+Alt+K", state: "taken" });
    expect(screen.getByText("Ctrl+Alt+K 已被其他程序占用，请换一组按键")).toBeTruthy();
  });

  it("refuses keys other programs keep, says why in the user's language, and goes on waiting", () => {
    render(<ShowShortcutRow />);
    fireEvent.click(keysButton()!);
    fireEvent.keyDown(document.body, { key: "c", code: "KeyC", ctrlKey: true });
    expect(shortcut()).toBe("Ctrl+Alt+F");
    expect(keysButton()!.textContent).toBe("Press the new keys…");
    expect(row().textContent).toContain("Ctrl+C belongs to other programs or the window manager; hold Super, or Ctrl and Alt together");
    expect(warningDot()).toBeTruthy();
    fireEvent.keyDown(document.body, { key: "F4", code: "F4", altKey: true });
    act(() => useSettingsStore.setState({ language: "zh" }));
    expect(row().textContent).toContain("Alt+F4 是其他程序或窗口管理器自己的按键");

    fireEvent.keyDown(document.body, { key: "F12", code: "F12", ctrlKey: true });
    expect(shortcut()).toBe("Ctrl+F12");
    expect(warningDot()).toBeNull();
  });

  it.each([
    ["the window losing focus", () => fireEvent.blur(window)],
    [
      "the panel being hidden",
      () => {
        vi.spyOn(document, "visibilityState", "get").mockReturnValue("hidden");
        fireEvent(document, new Event("visibilitychange"));
      },
    ],
    ["a press elsewhere", () => fireEvent.pointerDown(screen.getByRole("textbox"))],
  ])("stops waiting on %s, so keys typed afterwards are the page's", (_what, leave) => {
    render(
      <>
        <ShowShortcutRow />
        <input aria-label="a field" />
      </>,
    );
    fireEvent.click(keysButton()!);
    // Pressing the button itself is part of waiting, not a press elsewhere.
    fireEvent.pointerDown(keysButton()!);
    expect(keysButton()!.textContent).toBe("Press the new keys…");

    leave();
    expect(keysButton()!.textContent).toBe("Ctrl+Alt+F");
    const fieldHeard = vi.fn();
    const field = screen.getByRole("textbox");
    field.addEventListener("keydown", fieldHeard);
    fireEvent.keyDown(field, { key: "a", code: "KeyA", ctrlKey: true, altKey: true });
    expect(shortcut()).toBe("Ctrl+Alt+F");
    expect(fieldHeard).toHaveBeenCalledOnce();
  });
});
