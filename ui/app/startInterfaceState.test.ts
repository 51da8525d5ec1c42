import { describe, expect, it, vi } from "vitest";
import { startInterfaceState } from "./startInterfaceState";
import { startCustomFigureSync } from "../state/customFigureSync";
import { startSettingsFollow } from "../state/settingsFollow";
import { useSettingsStore } from "../state/settingsStore";

vi.mock("../state/customFigureSync", () => ({ startCustomFigureSync: vi.fn() }));
vi.mock("../state/settingsFollow", () => ({ startSettingsFollow: vi.fn() }));
vi.mock("../state/settingsStore", () => {
  const loadSettings = vi.fn();
  return { useSettingsStore: { getState: () => ({ loadSettings }) } };
});

function deferred() {
  let resolve: () => void = () => {};
  const promise = new Promise<void>((done) => (resolve = done));
  return { promise, resolve };
}

describe("start of the interface state", () => {
  it("follows the other window at once, behind the first reading: the custom figures, then the settings, once", async () => {
    const customReady = deferred();
    const settingsLoaded = deferred();
    vi.mocked(startCustomFigureSync).mockReturnValue({ ready: customReady.promise, stop: () => {} });
    const loadSettings = vi.mocked(useSettingsStore.getState().loadSettings);
    loadSettings.mockReturnValue(settingsLoaded.promise);

    const started = startInterfaceState();
    expect(startInterfaceState()).toBe(started);
    expect(startSettingsFollow).toHaveBeenCalledTimes(1);
    const firstReading = vi.mocked(startSettingsFollow).mock.calls[0]?.[0];
    let firstReadingDone = false;
    void firstReading?.then(() => (firstReadingDone = true));
    await Promise.resolve();
    expect(startCustomFigureSync).toHaveBeenCalledTimes(1);
    expect(loadSettings).not.toHaveBeenCalled();

    customReady.resolve();
    await vi.waitFor(() => expect(loadSettings).toHaveBeenCalledTimes(1));
    expect(firstReadingDone).toBe(false);

    settingsLoaded.resolve();
    await started;
    expect(firstReadingDone).toBe(true);
    expect(startSettingsFollow).toHaveBeenCalledTimes(1);
  });
});
