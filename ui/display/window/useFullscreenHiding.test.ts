// @vitest-environment jsdom
import { act, cleanup, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, expect, it, vi } from "vitest";

const { invoke } = vi.hoisted(() => ({ invoke: vi.fn((_command: string, _args?: unknown): Promise<unknown> => Promise.resolve(null)) }));
vi.mock("../../platform", () => ({ invoke }));

import { logger } from "../../shared/logger";
import { useSettingsStore } from "../../state";
import { initialSettingsState } from "../../state/settingsStore";
import { useFullscreenHiding } from "./useFullscreenHiding";

/** The shell's answers, given when the test says so. */
const answers: { resolve(reply: unknown): void; reject(error: Error): void }[] = [];
const answer = async (error?: Error) => {
  const next = answers.shift();
  await act(async () => (error === undefined ? next?.resolve({ available: true }) : next?.reject(error)));
};
const told = () => invoke.mock.calls.map(([command, args]) => [command, args]);

beforeEach(() => {
  answers.length = 0;
  invoke.mockReset();
  invoke.mockImplementation(() => new Promise((resolve, reject) => answers.push({ resolve, reject })));
  useSettingsStore.setState({ ...initialSettingsState(), _saveSettings: vi.fn() });
});
afterEach(cleanup);

it("tells the shell the setting at start and at each change, each call once the last was answered", async () => {
  renderHook(() => useFullscreenHiding());
  await act(async () => {});
  expect(told()).toEqual([["hide_for_fullscreen", { on: true }]]);

  act(() => useSettingsStore.getState().toggleHideForFullscreen());
  act(() => useSettingsStore.getState().toggleHideForFullscreen());
  await act(async () => {});
  expect(told()).toHaveLength(1);

  await answer();
  expect(told()).toEqual([
    ["hide_for_fullscreen", { on: true }],
    ["hide_for_fullscreen", { on: false }],
  ]);
  // A refused call does not stop the ones after it.
  const warn = vi.spyOn(logger, "warn").mockImplementation(() => {});
  await answer(new Error("Window pet is closed"));
  expect(warn).toHaveBeenCalledTimes(1);
  expect(told().at(-1)).toEqual(["hide_for_fullscreen", { on: true }]);
});
