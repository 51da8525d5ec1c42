import { describe, expect, it, vi } from "vitest";
import { startInterfaceState } from "./startInterfaceState";
import { startCustomFigureSync } from "../panel/state/customFigureSync";
import { startSettingsPoll } from "../panel/state/settingsPoll";
import { useSettingsStore } from "../panel/state/settingsStore";

vi.mock("../panel/state/customFigureSync", () => ({ startCustomFigureSync: vi.fn() }));
vi.mock("../panel/state/settingsPoll", () => ({ startSettingsPoll: vi.fn() }));
vi.mock("../panel/state/settingsStore", () => {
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
    expect(startSettingsPoll).not.toHaveBeenCalled();

    settingsLoaded.resolve();
    await started;
    expect(startSettingsPoll).toHaveBeenCalledTimes(1);
  });
});
