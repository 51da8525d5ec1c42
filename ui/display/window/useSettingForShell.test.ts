// @vitest-environment jsdom
import { act, cleanup, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, expect, it, vi } from "vitest";

const { invoke } = vi.hoisted(() => ({ invoke: vi.fn((_command: string, _args?: unknown): Promise<unknown> => Promise.resolve(null)) }));
vi.mock("../../platform", () => ({ invoke }));

import { logger } from "../../shared/logger";
import { useSettingsStore } from "../../state";
import { initialSettingsState, type SettingsState } from "../../state/settingsStore";
import { useShowShortcut } from "../lifecycle/useShowShortcut";
import { useFullscreenHiding } from "./useFullscreenHiding";

/** The shell's answers, given when the test says so. */
const answers: { resolve(reply: unknown): void; reject(error: Error): void }[] = [];
const answer = async (error?: Error) => {
  const next = answers.shift();
  await act(async () => (error === undefined ? next?.resolve(null) : next?.reject(error)));
};
const told = () => invoke.mock.calls.map(([command, args]) => [command, args]);
const settings = () => useSettingsStore.getState();

beforeEach(() => {
  answers.length = 0;
  invoke.mockReset();
  invoke.mockImplementation(() => new Promise((resolve, reject) => answers.push({ resolve, reject })));
  useSettingsStore.setState({ ...initialSettingsState(), _saveSettings: vi.fn() });
});
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

// Each stored value differs from the first-start default, which the shell must never hear.
it.each([
  {
    setting: "the show/hide shortcut",
    use: useShowShortcut,
    command: "set_show_shortcut",
    stored: { showHideShortcut: "" },
    changes: [() => settings().setShowHideShortcut("Super+F12"), () => settings().setShowHideShortcut("Ctrl+Alt+G")],
    heard: [{ shortcut: "" }, { shortcut: "Super+F12" }, { shortcut: "Ctrl+Alt+G" }],
  },
  {
    setting: "hiding for fullscreen windows",
    use: useFullscreenHiding,
    command: "hide_for_fullscreen",
    stored: { hideForFullscreen: false } satisfies Partial<SettingsState>,
    changes: [() => settings().toggleHideForFullscreen(), () => settings().toggleHideForFullscreen()],
    heard: [{ on: false }, { on: true }, { on: false }],
  },
])("tells the shell $setting once the stored settings are read, then each change in order", async (setting) => {
  const { use, command, stored, changes, heard } = setting;
  const { rerender } = renderHook(({ read }) => use(read), { initialProps: { read: false } });
  await act(async () => {});
  expect(told()).toEqual([]);

  act(() => useSettingsStore.setState(stored));
  rerender({ read: true });
  await act(async () => {});
  expect(told()).toEqual([[command, heard[0]]]);

  // Changes made while a call is on its way wait for its answer.
  for (const change of changes) act(change);
  await act(async () => {});
  expect(told()).toHaveLength(1);
  await answer();
  expect(told().at(-1)).toEqual([command, heard[1]]);
  // A refused call does not stop the ones after it.
  const warn = vi.spyOn(logger, "warn").mockImplementation(() => {});
  await answer(new Error("Window pet is closed"));
  expect(warn).toHaveBeenCalledOnce();
  expect(told()).toEqual(heard.map((args) => [command, args]));
});
