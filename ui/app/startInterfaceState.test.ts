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
  it("loads the custom figures first, then the settings, then starts the settings poll, once", async () => {
    const customReady = deferred();
    const settingsLoaded = deferred();
    vi.mocked(startCustomFigureSync).mockReturnValue({ ready: customReady.promise, stop: () => {} });
    const loadSettings = vi.mocked(useSettingsStore.getState().loadSettings);
    loadSettings.mockReturnValue(settingsLoaded.promise);

    const started = startInterfaceState();
    expect(startInterfaceState()).toBe(started);
    await Promise.resolve();
    expect(startCustomFigureSync).toHaveBeenCalledTimes(1);
    expect(loadSettings).not.toHaveBeenCalled();

    customReady.resolve();
    await vi.waitFor(() => expect(loadSettings).toHaveBeenCalledTimes(1));
    expect(startSettingsFollow).not.toHaveBeenCalled();

    settingsLoaded.resolve();
    await started;
    expect(startSettingsFollow).toHaveBeenCalledTimes(1);
  });
});
