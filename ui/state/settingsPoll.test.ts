import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { SETTINGS_POLL_MS, startSettingsPoll } from "./settingsPoll";
import { markSettingsSeen } from "./seenSettings";
import { settingsFingerprint } from "./settingsFields";
import { SAVE_DEBOUNCE_MS, useSettingsStore } from "./settingsStore";
import { startFromStored } from "./storedCopy";
import { invoke } from "../platform";

vi.mock("../platform", () => ({ invoke: vi.fn(), listen: vi.fn() }));

const invokeMock = vi.mocked(invoke);
const adoptNow = (record: unknown, ownSave: number | undefined) => useSettingsStore.getState().adoptStoredSettings(record, ownSave);

/** The record a save leaves, as the core stores it: the whole record given, or the changes merged on. */
function afterSave(stored: unknown, args: unknown): unknown {
  const save = args as { changes?: object; settings?: object };
  return save.settings ?? { ...(stored as object), ...save.changes };
}

const BASE = {
  language: "en",
  singleWindowSize: 1.1,
  currentPetId: "tesso1",
  currentPet: { id: "tesso1", name: "经典团团", modelPath: "/models/tesso1/model.glb", displayConfig: { display_scale: 1.15 } },
  showcaseFigureOffsets: {},
  savedPresets: [],
  backgroundMusicVolume: 1,
  viewResetNonce: 0,
};

describe("settings fingerprint", () => {
  it.each([
    ["the current figure's model path", { currentPet: { ...BASE.currentPet, modelPath: "C:/cache/tesso1/model.glb" } }],
    ["the current figure's display configuration", { currentPet: { ...BASE.currentPet, displayConfig: { display_scale: 1.2 } } }],
    ["a view reset", { viewResetNonce: 1 }],
    ["the single window size", { singleWindowSize: 1.2 }],
  ])("changes with %s", (_case, change) => {
    expect(settingsFingerprint({ ...BASE, ...change })).not.toBe(settingsFingerprint(BASE));
  });

  it.each([
    ["the language", { language: "zh" }],
    ["the music volume", { backgroundMusicVolume: 0.5 }],
    ["the presets", { savedPresets: [{ id: "preset-1" }] }],
    ["per-figure offsets", { showcaseFigureOffsets: { tesso1: { x: 1, z: 0 } } }],
    ["the current figure's name", { currentPet: { ...BASE.currentPet, name: "Classic Tesso" } }],
  ])("ignores %s", (_case, change) => {
    expect(settingsFingerprint({ ...BASE, ...change })).toBe(settingsFingerprint(BASE));
  });
});

it("a fingerprint does not depend on the order of nested members, which the core sorts", () => {
  const withConfig = (displayConfig: object) => ({ ...BASE, currentPet: { ...BASE.currentPet, displayConfig } });
  expect(settingsFingerprint(withConfig({ display_scale: 1.1, vertical_offset: 0 }))).toBe(
    settingsFingerprint(withConfig({ vertical_offset: 0, display_scale: 1.1 })),
  );
});

describe("settings poll", () => {
  const adoptStoredSettings = vi.fn();
  let stop: () => void = () => {};

  beforeEach(() => {
    vi.useFakeTimers();
    invokeMock.mockReset();
    adoptStoredSettings.mockClear();
    startFromStored(null);
    useSettingsStore.setState({ adoptStoredSettings });
    markSettingsSeen(null);
  });

  afterEach(() => {
    stop();
    vi.useRealTimers();
  });

  /** A core that keeps the record in memory (saves replace it, readings return it), and the poll's first reading adopted. */
  async function startOnCoreInMemory(): Promise<{ stored: unknown }> {
    const core: { stored: unknown } = { stored: { ...BASE } };
    invokeMock.mockImplementation((command, args) => {
      if (command === "save_app_settings") core.stored = afterSave(core.stored, args);
      return Promise.resolve(command === "load_app_settings" ? core.stored : null);
    });
    stop = startSettingsPoll(adoptNow);
    await vi.advanceTimersByTimeAsync(SETTINGS_POLL_MS);
    expect(adoptStoredSettings).toHaveBeenCalledTimes(1);
    return core;
  }

  it("reloads on the first reading and then only when the fingerprint changes", async () => {
    let stored: Record<string, unknown> = { ...BASE };
    invokeMock.mockImplementation(() => Promise.resolve(stored));
    stop = startSettingsPoll(adoptNow);

    await vi.advanceTimersByTimeAsync(SETTINGS_POLL_MS);
    expect(adoptStoredSettings).toHaveBeenCalledTimes(1);
    await vi.advanceTimersByTimeAsync(2 * SETTINGS_POLL_MS);
    expect(adoptStoredSettings).toHaveBeenCalledTimes(1);

    stored = { ...BASE, language: "zh" };
    await vi.advanceTimersByTimeAsync(SETTINGS_POLL_MS);
    expect(adoptStoredSettings).toHaveBeenCalledTimes(1);

    stored = { ...BASE, displayMode: "showcase" };
    await vi.advanceTimersByTimeAsync(SETTINGS_POLL_MS);
    expect(adoptStoredSettings).toHaveBeenCalledTimes(2);
    expect(adoptStoredSettings).toHaveBeenLastCalledWith(stored, undefined);
    expect(invokeMock).toHaveBeenCalledWith("load_app_settings");
  });

  it("ignores failed and empty readings and tries again on the next tick", async () => {
    invokeMock.mockRejectedValueOnce("core busy").mockResolvedValueOnce(null).mockResolvedValue(BASE);
    stop = startSettingsPoll(adoptNow);
    await vi.advanceTimersByTimeAsync(2 * SETTINGS_POLL_MS);
    expect(adoptStoredSettings).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(SETTINGS_POLL_MS);
    expect(adoptStoredSettings).toHaveBeenCalledTimes(1);
  });

  it("stops reading when stopped", async () => {
    invokeMock.mockResolvedValue(BASE);
    stop = startSettingsPoll(adoptNow);
    stop();
    await vi.advanceTimersByTimeAsync(3 * SETTINGS_POLL_MS);
    expect(invokeMock).not.toHaveBeenCalled();
  });

  it("does not take this window's own save for the other window's change", async () => {
    const core = await startOnCoreInMemory();

    // The window saves, then the user changes something before the next reading.
    await useSettingsStore.getState()._saveSettingsNow();
    await vi.advanceTimersByTimeAsync(SETTINGS_POLL_MS);
    expect(adoptStoredSettings).toHaveBeenCalledTimes(1);

    // The other window's save still counts.
    core.stored = { ...(core.stored as object), displayMode: "showcase" };
    await vi.advanceTimersByTimeAsync(SETTINGS_POLL_MS);
    expect(adoptStoredSettings).toHaveBeenCalledTimes(2);
  });

  // The core may answer a reading before it has stored a save sent just before it.
  it("does not undo this window's change with the record stored before it while its save is on its way", async () => {
    let stored: unknown = { ...BASE };
    let finishSave: () => void = () => {};
    invokeMock.mockImplementation((command, args) => {
      if (command === "load_app_settings") return Promise.resolve(stored);
      return new Promise((resolve) => {
        finishSave = () => {
          stored = afterSave(stored, args);
          resolve(null);
        };
      });
    });
    stop = startSettingsPoll(adoptNow);
    await vi.advanceTimersByTimeAsync(SETTINGS_POLL_MS);
    expect(adoptStoredSettings).toHaveBeenCalledTimes(1);

    const saving = useSettingsStore.getState()._saveSettingsNow();
    await vi.advanceTimersByTimeAsync(SETTINGS_POLL_MS);
    finishSave();
    await saving;
    await vi.advanceTimersByTimeAsync(SETTINGS_POLL_MS);
    expect(adoptStoredSettings).toHaveBeenCalledTimes(1);
  });

  it("keeps a change waiting for its save over the other window's record read meanwhile", async () => {
    const core = await startOnCoreInMemory();

    await vi.advanceTimersByTimeAsync(SETTINGS_POLL_MS - 200);
    useSettingsStore.getState().setDisplayEffectEnabled(false);
    core.stored = { ...BASE, displayMode: "showcase" };
    await vi.advanceTimersByTimeAsync(SAVE_DEBOUNCE_MS + SETTINGS_POLL_MS);
    expect(adoptStoredSettings).toHaveBeenCalledTimes(1);
    expect(core.stored).toMatchObject({ displayEffectEnabled: false });
  });

  it("drops a reading asked for before this window's latest save", async () => {
    let answer: (record: unknown) => void = () => {};
    invokeMock.mockImplementation((command) =>
      command === "load_app_settings" ? new Promise((resolve) => (answer = resolve)) : Promise.resolve(null),
    );
    stop = startSettingsPoll(adoptNow);
    await vi.advanceTimersByTimeAsync(SETTINGS_POLL_MS);
    // While the reading is on its way, the window saves; the old record then arrives.
    await useSettingsStore.getState()._saveSettingsNow();
    answer({ ...BASE, displayMode: "showcase" });
    await vi.advanceTimersByTimeAsync(0);
    expect(adoptStoredSettings).not.toHaveBeenCalled();
  });
});
