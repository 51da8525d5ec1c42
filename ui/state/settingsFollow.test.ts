import { afterEach, beforeEach, expect, it, vi } from "vitest";
import { SETTINGS_SAVED_EVENT, startSettingsFollow } from "./settingsFollow";
import { useSettingsStore } from "./settingsStore";
import { currentWindowLabel, invoke, listen, type EventHandler } from "../platform";

vi.mock("../platform", () => ({ invoke: vi.fn(), listen: vi.fn(), currentWindowLabel: vi.fn() }));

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
  unlisten.mockClear();
  vi.mocked(invoke).mockClear();
});

afterEach(() => {
  stop();
  vi.useRealTimers();
});

it("adopts every saved record at once, naming the save when it was this window's", async () => {
  stop = startSettingsFollow();
  await vi.advanceTimersByTimeAsync(0);
  const record = { language: "zh" };
  deliver({ event: SETTINGS_SAVED_EVENT, payload: { settings: record, window: "main", save: 4 } });
  deliver({ event: SETTINGS_SAVED_EVENT, payload: { settings: record, window: "pet", save: 3 } });
  deliver({ event: SETTINGS_SAVED_EVENT, payload: { settings: record, window: "", save: null } });
  deliver({ event: SETTINGS_SAVED_EVENT, payload: "garbage" });
  expect(adoptStoredSettings.mock.calls).toEqual([[record, undefined], [record, 3], [record, undefined]]);
});

it("stops listening and polling when stopped", async () => {
  stop = startSettingsFollow();
  await vi.advanceTimersByTimeAsync(0);
  stop();
  expect(unlisten).toHaveBeenCalledTimes(1);
  await vi.advanceTimersByTimeAsync(60_000);
  expect(invoke).not.toHaveBeenCalled();
});
