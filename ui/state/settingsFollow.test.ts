import { afterEach, beforeEach, expect, it, vi } from "vitest";
import { quietlyRefreshCustomFigures } from "./customFigureSync";
import { SETTINGS_SAVED_EVENT, startSettingsFollow } from "./settingsFollow";
import { SETTINGS_POLL_MS } from "./settingsPoll";
import { useSettingsStore } from "./settingsStore";
import { logger } from "../shared/logger";
import { currentWindowLabel, invoke, listen, type EventHandler } from "../platform";

vi.mock("../platform", () => ({ invoke: vi.fn(), listen: vi.fn(), currentWindowLabel: vi.fn() }));
vi.mock("./customFigureSync", () => ({ quietlyRefreshCustomFigures: vi.fn() }));

const adoptStoredSettings = vi.fn();
let deliver: EventHandler<unknown> = () => {};
const unlisten = vi.fn();
let stop: () => void = () => {};

beforeEach(() => {
  vi.useFakeTimers();
  vi.mocked(invoke).mockResolvedValue(null);
  vi.mocked(currentWindowLabel).mockReturnValue("pet");
  vi.mocked(listen).mockImplementation((event, handler) => {
    expect(event).toBe(SETTINGS_SAVED_EVENT);
    deliver = handler as EventHandler<unknown>;
    return Promise.resolve(unlisten);
  });
  useSettingsStore.setState({ adoptStoredSettings });
  adoptStoredSettings.mockClear();
  vi.mocked(quietlyRefreshCustomFigures).mockClear();
  adoptStoredSettings.mockReset();
  unlisten.mockClear();
  vi.mocked(invoke).mockClear();
  vi.mocked(listen).mockClear();
});

afterEach(() => {
  stop();
  vi.useRealTimers();
});

it("adopts every saved record at once, naming the save when it was this window's", async () => {
  stop = startSettingsFollow().stop;
  await vi.advanceTimersByTimeAsync(0);
  const record = { language: "zh" };
  deliver({ event: SETTINGS_SAVED_EVENT, payload: { settings: record, window: "main", save: 4 } });
  deliver({ event: SETTINGS_SAVED_EVENT, payload: { settings: record, window: "pet", save: 3 } });
  deliver({ event: SETTINGS_SAVED_EVENT, payload: { settings: record, window: "", save: null } });
  deliver({ event: SETTINGS_SAVED_EVENT, payload: "garbage" });
  await vi.advanceTimersByTimeAsync(0);
  expect(adoptStoredSettings.mock.calls).toEqual([[record, undefined], [record, 3], [record, undefined]]);
  expect(quietlyRefreshCustomFigures).not.toHaveBeenCalled();
});

it("adopts a record naming a figure it does not know once its custom figures are read again, and later records after it", async () => {
  let refreshed: () => void = () => {};
  vi.mocked(quietlyRefreshCustomFigures).mockImplementationOnce(() => new Promise((resolve) => (refreshed = resolve)));
  stop = startSettingsFollow().stop;
  await vi.advanceTimersByTimeAsync(0);
  const imported = { currentPet: { id: "user-0f8fad5b-d9cb-469f-a165-70867728950e" } };
  const later = { language: "en" };
  deliver({ event: SETTINGS_SAVED_EVENT, payload: { settings: imported, window: "main", save: 1 } });
  deliver({ event: SETTINGS_SAVED_EVENT, payload: { settings: later, window: "main", save: 2 } });
  await vi.advanceTimersByTimeAsync(0);
  expect(adoptStoredSettings).not.toHaveBeenCalled();

  refreshed();
  await vi.advanceTimersByTimeAsync(0);
  expect(adoptStoredSettings.mock.calls).toEqual([[imported, undefined], [later, undefined]]);
});

it("stops listening and polling when stopped", async () => {
  stop = startSettingsFollow().stop;
  await vi.advanceTimersByTimeAsync(0);
  stop();
  expect(unlisten).toHaveBeenCalledTimes(1);
  await vi.advanceTimersByTimeAsync(60_000);
  expect(invoke).not.toHaveBeenCalled();
});

it("goes on adopting the later records after one could not be adopted", async () => {
  const warn = vi.spyOn(logger, "warn").mockImplementation(() => {});
  adoptStoredSettings.mockImplementationOnce(() => {
    throw new Error("broken record");
  });
  stop = startSettingsFollow().stop;
  await vi.advanceTimersByTimeAsync(0);
  deliver({ event: SETTINGS_SAVED_EVENT, payload: { settings: { language: "zh" }, window: "main", save: 1 } });
  deliver({ event: SETTINGS_SAVED_EVENT, payload: { settings: { language: "en" }, window: "main", save: 2 } });
  await vi.advanceTimersByTimeAsync(0);
  expect(adoptStoredSettings).toHaveBeenLastCalledWith({ language: "en" }, undefined);
  expect(warn).toHaveBeenCalledTimes(1);
  warn.mockRestore();
});

it("listens at once and adopts what it was told while starting, and polls, only after the first reading", async () => {
  let read: () => void = () => {};
  stop = startSettingsFollow(new Promise<void>((resolve) => (read = resolve))).stop;
  expect(listen).toHaveBeenCalled();
  await vi.advanceTimersByTimeAsync(0);
  deliver({ event: SETTINGS_SAVED_EVENT, payload: { settings: { language: "zh" }, window: "main", save: 1 } });
  await vi.advanceTimersByTimeAsync(SETTINGS_POLL_MS);
  expect(adoptStoredSettings).not.toHaveBeenCalled();
  expect(invoke).not.toHaveBeenCalled();

  read();
  await vi.advanceTimersByTimeAsync(0);
  expect(adoptStoredSettings.mock.calls).toEqual([[{ language: "zh" }, undefined]]);
  await vi.advanceTimersByTimeAsync(SETTINGS_POLL_MS);
  expect(invoke).toHaveBeenCalledWith("load_app_settings");
});

it("adopts a polled record naming a figure it does not know in the same turn, once its custom figures are read again", async () => {
  let refreshed: () => void = () => {};
  vi.mocked(quietlyRefreshCustomFigures).mockImplementationOnce(() => new Promise((resolve) => (refreshed = resolve)));
  const imported = { currentPet: { id: "user-0f8fad5b-d9cb-469f-a165-70867728950e" }, language: "en" };
  vi.mocked(invoke).mockResolvedValue(imported);
  const follow = startSettingsFollow();
  stop = follow.stop;
  await vi.advanceTimersByTimeAsync(SETTINGS_POLL_MS);
  expect(quietlyRefreshCustomFigures).toHaveBeenCalledTimes(1);
  expect(adoptStoredSettings).not.toHaveBeenCalled();

  refreshed();
  await vi.advanceTimersByTimeAsync(0);
  expect(adoptStoredSettings).toHaveBeenCalledWith(imported, undefined);
});
