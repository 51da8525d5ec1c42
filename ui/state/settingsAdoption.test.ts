// @vitest-environment jsdom
// Saving only what changed and adopting what the core says it stores, against a core that merges a save's
// members onto its record as the real one does.
import { beforeEach, describe, expect, it, vi } from "vitest";
import { buildSettingsRecord } from "./settingsFields";
import { initialSettingsState, SAVE_DEBOUNCE_MS, useSettingsStore } from "./settingsStore";
import { startFromStored } from "./storedCopy";
import { invoke } from "../platform";

vi.mock("../platform", () => ({ invoke: vi.fn(), listen: vi.fn() }));

const invokeMock = vi.mocked(invoke);
const store = () => useSettingsStore.getState();

/** The core's record; a save waits for `release` when `holdSaves` is set. */
const core = { stored: {} as Record<string, unknown>, holdSaves: false, release: [] as (() => void)[] };
const sentChanges = () =>
  invokeMock.mock.calls.filter(([command]) => command === "save_app_settings").map(([, args]) => (args as { changes: object }).changes);

beforeEach(async () => {
  vi.useFakeTimers();
  invokeMock.mockReset();
  invokeMock.mockImplementation((command, args) => {
    if (command === "load_app_settings") return Promise.resolve(core.stored);
    if (command !== "save_app_settings") return Promise.resolve(null);
    const store = () => {
      core.stored = { ...core.stored, ...(args as { changes: object }).changes };
      return null;
    };
    if (!core.holdSaves) return Promise.resolve(store());
    return new Promise((resolve) => core.release.push(() => resolve(store())));
  });
  useSettingsStore.setState(initialSettingsState());
  startFromStored(null);
  core.stored = { ...buildSettingsRecord(initialSettingsState(), undefined) };
  core.holdSaves = false;
  core.release = [];
  await store().loadSettings();
  // The first save writes what reading changed (here the current figure's full catalogue entry).
  await store()._saveSettingsNow();
  invokeMock.mockClear();
});

describe("saving what changed", () => {
  it("sends only the fields that differ from the stored record", async () => {
    store().setLanguage("zh");
    store().toggleDisplayBaseEnabled();
    await vi.advanceTimersByTimeAsync(SAVE_DEBOUNCE_MS);
    expect(sentChanges()).toEqual([{ language: "zh", displayBaseEnabled: true }]);
  });

  it("sends every field again after a save that failed", async () => {
    invokeMock.mockRejectedValueOnce("disk full");
    store().setLanguage("zh");
    await store()._saveSettingsNow();
    store().toggleSound();
    await store()._saveSettingsNow();
    expect(sentChanges()[1]).toEqual(buildSettingsRecord(store(), undefined));
    expect(core.stored).toMatchObject({ language: "zh", soundEnabled: true });
  });
});

describe("adopting the stored record", () => {
  it("takes the other window's change and keeps this window's change waiting for its save", async () => {
    store().toggleSound();
    store().adoptStoredSettings({ ...core.stored, displayMode: "showcase" });
    expect(store()).toMatchObject({ displayMode: "showcase", soundEnabled: true });
    await vi.advanceTimersByTimeAsync(SAVE_DEBOUNCE_MS);
    expect(sentChanges()).toEqual([{ soundEnabled: true }]);
  });

  it("keeps a change on its way to the core over records told before it was stored", async () => {
    core.holdSaves = true;
    const before = { ...core.stored };
    store().setLanguage("zh");
    const saving = store()._saveSettingsNow();
    store().adoptStoredSettings({ ...before, soundEnabled: true });
    expect(store()).toMatchObject({ language: "zh", soundEnabled: true });

    // The core stores it and says so, then the other window changes the language back.
    core.release.forEach((release) => release());
    await saving;
    store().adoptStoredSettings({ ...core.stored, soundEnabled: true }, 1);
    store().adoptStoredSettings({ ...core.stored, soundEnabled: true, language: "en" });
    expect(store().language).toBe("en");
  });

  it("sets nothing when the record holds what this window shows", () => {
    const changes = vi.fn();
    const stop = useSettingsStore.subscribe(changes);
    store().adoptStoredSettings({ ...core.stored });
    stop();
    expect(changes).not.toHaveBeenCalled();
  });
});
