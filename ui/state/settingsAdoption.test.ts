// @vitest-environment jsdom
// Saving only what changed and adopting what the core says it stores, against a core that merges a save's
// members onto its record as the real one does.
import { beforeEach, describe, expect, it, vi } from "vitest";
import { buildSettingsRecord } from "./settingsFields";
import { initialSettingsState, SAVE_DEBOUNCE_MS, useSettingsStore } from "./settingsStore";
import { rememberAutoStart, rememberedAutoStart } from "./settingsStorage";
import { startFromStored } from "./storedCopy";
import { invoke } from "../platform";

vi.mock("../platform", () => ({ invoke: vi.fn(), listen: vi.fn() }));

const invokeMock = vi.mocked(invoke);
const store = () => useSettingsStore.getState();

/**
 * The core's record, `unreadable` while its file cannot be read: the core then refuses to merge changes
 * onto it and takes only a whole record. A save waits for `release` when `holdSaves` is set.
 */
const core = {
  stored: {} as Record<string, unknown>,
  unreadable: false,
  holdSaves: false,
  release: [] as (() => void)[],
};
type SaveArgs = { changes?: Record<string, unknown>; settings?: Record<string, unknown>; save: number };
const saveArgs = () =>
  invokeMock.mock.calls.filter(([command]) => command === "save_app_settings").map(([, args]) => args as SaveArgs);
const sentChanges = () => saveArgs().map((args) => args.changes ?? args.settings);
const lastSaveNumber = () => saveArgs().at(-1)?.save;

beforeEach(async () => {
  vi.useFakeTimers();
  invokeMock.mockReset();
  invokeMock.mockImplementation((command, args) => {
    if (command === "load_app_settings") return Promise.resolve(core.stored);
    if (command !== "save_app_settings") return Promise.resolve(null);
    const { changes, settings } = args as SaveArgs;
    if (settings === undefined && core.unreadable) return Promise.reject(new Error("the stored settings cannot be read"));
    const store = () => {
      core.stored = settings ?? { ...core.stored, ...changes };
      core.unreadable = false;
      return null;
    };
    if (!core.holdSaves) return Promise.resolve(store());
    return new Promise((resolve) => core.release.push(() => resolve(store())));
  });
  useSettingsStore.setState(initialSettingsState());
  startFromStored(null);
  core.stored = { ...buildSettingsRecord(initialSettingsState(), undefined) };
  core.unreadable = false;
  rememberAutoStart(false);
  core.holdSaves = false;
  core.release = [];
  await store().loadSettings();
  // The first save writes what reading changed (here the current figure's full catalogue entry).
  await store()._saveSettingsNow();
  invokeMock.mockClear();
});

describe("saving what changed", () => {
  it("sends a save only once the one before it is answered, so answers and events come in order", async () => {
    core.holdSaves = true;
    store().setLanguage("zh");
    const first = store()._saveSettingsNow();
    store().toggleSound();
    const second = store()._saveSettingsNow();
    await vi.advanceTimersByTimeAsync(0);
    expect(sentChanges()).toEqual([{ language: "zh" }]);

    core.release.shift()?.();
    await first;
    await vi.advanceTimersByTimeAsync(0);
    expect(sentChanges()).toEqual([{ language: "zh" }, { soundEnabled: true }]);
    core.release.shift()?.();
    await second;
    expect(core.stored).toMatchObject({ language: "zh", soundEnabled: true });
  });

  it("sends only the fields that differ from the stored record", async () => {
    store().setLanguage("zh");
    store().toggleDisplayBaseEnabled();
    await vi.advanceTimersByTimeAsync(SAVE_DEBOUNCE_MS);
    expect(sentChanges()).toEqual([{ language: "zh", displayBaseEnabled: true }]);
  });

  it("replaces the stored record whole after a save the core refused, losing nothing", async () => {
    core.stored = { ...core.stored, displayMode: "showcase" };
    store().adoptStoredSettings(core.stored);
    core.unreadable = true;
    store().setLanguage("zh");
    await store()._saveSettingsNow();
    // Sent again at once, whole, which replaces the file the core could not read.
    expect(saveArgs()[1]).toEqual({ settings: buildSettingsRecord(store(), rememberedAutoStart()), save: lastSaveNumber() });
    expect(core.stored).toMatchObject({ language: "zh", displayMode: "showcase" });
    store().toggleSound();
    await store()._saveSettingsNow();
    expect(saveArgs()[2]).toEqual({ changes: { soundEnabled: true }, save: lastSaveNumber() });
    expect(core.stored).toEqual(buildSettingsRecord(store(), rememberedAutoStart()));
    expect(core.stored).toMatchObject({ language: "zh", soundEnabled: true, displayMode: "showcase" });
  });

  it.each([
    ["no record at all", null],
    ["nothing, failing,", undefined],
  ])("sends the whole record first after a start that read %s from the core", async (_case, reading) => {
    invokeMock.mockImplementationOnce((command) =>
      command === "load_app_settings" && reading === undefined ? Promise.reject(new Error("core busy")) : Promise.resolve(reading),
    );
    await store().loadSettings();
    store().setLanguage("zh");
    await store()._saveSettingsNow();
    expect(saveArgs()[0]).toEqual({ settings: buildSettingsRecord(store(), rememberedAutoStart()), save: lastSaveNumber() });
  });

  it("saves the launch-at-startup choice as a change, kept over records told before it was stored", async () => {
    store().setAutoStart(true);
    store().adoptStoredSettings({ ...core.stored, autoStart: false });
    expect(rememberedAutoStart()).toBe(true);
    await vi.advanceTimersByTimeAsync(SAVE_DEBOUNCE_MS);
    expect(sentChanges()).toEqual([{ autoStart: true }]);
    store().adoptStoredSettings({ ...core.stored, autoStart: false });
    expect(rememberedAutoStart()).toBe(true);
    store().adoptStoredSettings({ ...core.stored }, lastSaveNumber());
    store().adoptStoredSettings({ ...core.stored, autoStart: false });
    expect(rememberedAutoStart()).toBe(false);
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
    store().adoptStoredSettings({ ...core.stored, soundEnabled: true }, lastSaveNumber());
    store().adoptStoredSettings({ ...core.stored, soundEnabled: true, language: "en" });
    expect(store().language).toBe("en");
  });

  // The reply to a save and the core's events come by different paths, in either order.
  it("keeps a change the core answered over a record told before it, until a record holding it is told", async () => {
    const before = { ...core.stored };
    store().setLanguage("zh");
    await store()._saveSettingsNow();
    store().adoptStoredSettings({ ...before, soundEnabled: true });
    expect(store()).toMatchObject({ language: "zh", soundEnabled: true });

    // Another document of the same window (a second tab) numbers its saves apart.
    store().adoptStoredSettings({ ...before, soundEnabled: true }, (lastSaveNumber() ?? 0) + 1);
    expect(store().language).toBe("zh");

    store().adoptStoredSettings({ ...core.stored, soundEnabled: true }, lastSaveNumber());
    store().adoptStoredSettings({ ...core.stored, soundEnabled: true, language: "en" });
    expect(store().language).toBe("en");
  });

  it("reads a layout chosen in one window with the stage scale the other window gave the old layout", async () => {
    // The other window, still on the first layout, enlarges its stage while this one changes the layout.
    const otherScales = { ...store().showcaseStageScalesByLayout, "hero-steps": 1.3 };
    core.stored = { ...core.stored, showcaseStageScale: 1.3, showcaseStageScalesByLayout: otherScales };
    store().setShowcaseLayoutId("tiered-rows");
    const layoutScale = store().showcaseStageScale;
    await store()._saveSettingsNow();
    store().adoptStoredSettings(core.stored, lastSaveNumber());
    expect(store()).toMatchObject({
      showcaseLayoutId: "tiered-rows",
      showcaseStageScale: layoutScale,
      showcaseStageScalesByLayout: otherScales,
    });
  });

  it("sets nothing when the record holds what this window shows", () => {
    const changes = vi.fn();
    const stop = useSettingsStore.subscribe(changes);
    store().adoptStoredSettings({ ...core.stored });
    stop();
    expect(changes).not.toHaveBeenCalled();
  });
});
