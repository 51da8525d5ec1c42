// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { useCustomFigureStore } from "./customFigureStore";
import { SETTINGS_STORAGE_KEY } from "./settingsStorage";
import { initialSettingsState, useSettingsStore, type SettingsState } from "./settingsStore";
import { startFromStored } from "./storedCopy";
import { catalogue } from "../catalogue";
import { invoke } from "../platform";

vi.mock("../platform", () => ({ invoke: vi.fn(), listen: vi.fn() }));

const invokeMock = vi.mocked(invoke);
const store = () => useSettingsStore.getState();

function saveCalls() {
  return invokeMock.mock.calls.filter(([command]) => command === "save_app_settings");
}

/** The fields save number `call` sent: every field while the stored record is unknown, else those that differ. */
function savedRecord(call = 0): Record<string, unknown> {
  const args = saveCalls()[call]?.[1] as { changes?: Record<string, unknown>; settings?: Record<string, unknown> } | undefined;
  const sent = args?.changes ?? args?.settings;
  if (sent === undefined) throw new Error(`no save number ${call}`);
  return sent;
}

/** The core answers `load_app_settings` with `stored` and every other command with null. */
function coreStores(stored: unknown) {
  invokeMock.mockImplementation((command) => Promise.resolve(command === "load_app_settings" ? stored : null));
}

beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(new Date("2026-07-01T12:00:00Z"));
  invokeMock.mockReset();
  invokeMock.mockResolvedValue(null);
  localStorage.clear();
  useSettingsStore.setState(initialSettingsState());
  startFromStored(null);
  useCustomFigureStore.setState({ notice: null });
  catalogue.setCustomFigures([]);
});

afterEach(async () => {
  await vi.runOnlyPendingTimersAsync();
  vi.useRealTimers();
});

describe("saving", () => {
  it("saves once, 500 ms after the last of ten changes made within 500 ms", async () => {
    for (let step = 0; step < 10; step += 1) {
      if (step > 0) await vi.advanceTimersByTimeAsync(50);
      store().setSingleWindowSize(1 + step / 10);
    }
    await vi.advanceTimersByTimeAsync(499);
    expect(saveCalls()).toHaveLength(0);
    await vi.advanceTimersByTimeAsync(1);
    expect(saveCalls()).toHaveLength(1);
    expect(savedRecord()).toMatchObject({ singleWindowSize: 1.9, windowSize: 1.9 });
    expect(savedRecord()).not.toHaveProperty("autoStart");
    await vi.advanceTimersByTimeAsync(5000);
    expect(saveCalls()).toHaveLength(1);
  });

  it("saves at once on request, dropping the pending save, and keeps a local copy", async () => {
    store().toggleSound();
    await store()._saveSettingsNow();
    expect(saveCalls()).toHaveLength(1);
    await vi.advanceTimersByTimeAsync(1000);
    expect(saveCalls()).toHaveLength(1);

    const record = savedRecord();
    expect(JSON.parse(localStorage.getItem(SETTINGS_STORAGE_KEY) ?? "null")).toEqual(record);
    expect(record).toMatchObject({ soundEnabled: true, currentPetId: "tiny-orbit-moon-napper" });
    expect(Object.keys(record).slice(0, 4)).toEqual(["language", "scale", "windowSize", "singleWindowSize"]);
    expect(Object.keys(record).at(-1)).toBe("hideForFullscreen");
    expect(record).not.toHaveProperty("isInteracting");
    expect(record).not.toHaveProperty("modelLoadNonce");
    expect(record).not.toHaveProperty("windowSizeRange");
  });

  it("ignores a failing core save and keeps the state as set", async () => {
    invokeMock.mockRejectedValue("disk full");
    store().setLanguage("zh");
    await expect(store()._saveSettingsNow()).resolves.toBeUndefined();
    expect(store().language).toBe("zh");
    expect(JSON.parse(localStorage.getItem(SETTINGS_STORAGE_KEY) ?? "{}")).toMatchObject({ language: "zh" });
  });

  it("carries the launch-at-startup choice through later saves once it is known", async () => {
    vi.resetModules();
    const fresh = await import("./settingsStore");
    const storage = await import("./settingsStorage");
    const platform = await import("../platform");
    const freshInvoke = vi.mocked(platform.invoke);
    freshInvoke.mockImplementation((command) => Promise.resolve(command === "load_app_settings" ? { autoStart: true } : null));
    const saved = () => {
      const args = freshInvoke.mock.calls.filter(([command]) => command === "save_app_settings").at(-1)?.[1] as { changes?: object; settings?: object };
      return args.changes ?? args.settings;
    };
    const localCopy = () => JSON.parse(localStorage.getItem(SETTINGS_STORAGE_KEY) ?? "{}") as object;

    await fresh.useSettingsStore.getState()._saveSettingsNow();
    expect(saved()).not.toHaveProperty("autoStart");
    await fresh.useSettingsStore.getState().loadSettings();
    await fresh.useSettingsStore.getState()._saveSettingsNow();
    // The core holds it already; the local copy carries it too.
    expect(saved()).not.toHaveProperty("autoStart");
    expect(localCopy()).toMatchObject({ autoStart: true });
    storage.rememberAutoStart(false);
    await fresh.useSettingsStore.getState()._saveSettingsNow();
    expect(saved()).toEqual({ autoStart: false });
    expect(Object.keys(localCopy()).at(-1)).toBe("autoStart");
  });
});

describe("setters", () => {
  type Case = [string, (state: SettingsState) => void, Partial<SettingsState>];
  it.each<Case>([
    ["window size above the range", (s) => s.setSingleWindowSize(2.5), { singleWindowSize: 2, windowSize: 2 }],
    ["window size rounded half up", (s) => s.setShowcaseWindowSize(0.745), { showcaseWindowSize: 0.75 }],
    ["negative half rounds towards +infinity", (s) => s.setStageOffset(-0.125, 5), { stageOffsetX: -0.12, stageOffsetY: 1.2 }],
    ["volume below the range", (s) => s.setBackgroundMusicVolume(-1), { backgroundMusicVolume: 0 }],
    ["fractional track index", (s) => s.setBackgroundMusicTrackIndex(2.5), { backgroundMusicTrackIndex: 0 }],
    ["negative track index", (s) => s.setBackgroundMusicTrackIndex(-3), { backgroundMusicTrackIndex: 0 }],
    ["track index", (s) => s.setBackgroundMusicTrackIndex(7), { backgroundMusicTrackIndex: 7 }],
    ["stage scale", (s) => s.setShowcaseStageScale(3), { showcaseStageScale: 1.8, showcaseScaleSettingsVersion: 7 }],
    ["env intensity", (s) => s.setOriginalMaterialEnvIntensity(3.333), { originalMaterialSettings: { envIntensity: 2.5, ior: 1.3 } }],
    ["index of refraction", (s) => s.setOriginalMaterialIor(1.456), { originalMaterialSettings: { envIntensity: 1.6, ior: 1.46 } }],
    ["unknown single base", (s) => s.setSingleBaseId("gone"), { singleBaseId: "classic-round" }],
    ["showcase base given a single-figure stand", (s) => s.setShowcaseBaseId("acrylic-disk"), { showcaseBaseId: "mixed-rounds", baseId: "mixed-rounds" }],
    ["showcase base given a model base", (s) => s.setShowcaseBaseId("tesso3-base"), { showcaseBaseId: "tesso3-base", baseId: "tesso3-base" }],
    ["showcase mode moves the stage down", (s) => s.setDisplayMode("showcase"), { displayMode: "showcase", stageOffsetX: 0, stageOffsetY: 0.04 }],
    ["auto-rotation becomes a choice", (s) => s.toggleAutoRotate(), { autoRotate: false, autoRotatePreferenceSet: true }],
  ])("%s", async (_case, operate, expected) => {
    operate(store());
    expect(store()).toMatchObject(expected);
    await vi.advanceTimersByTimeAsync(500);
    expect(saveCalls()).toHaveLength(1);
  });

  it("keeps the stage scale of the current layout", () => {
    store().setShowcasePetIds(["tesso1", "tesso2", "tesso4"]);
    store().setShowcaseLayoutId("single-row");
    store().setShowcaseStageScale(1.234);
    expect(store().showcaseStageScalesByLayout).toEqual({ "hero-steps": 1.04, "single-row": 1.23, "tiered-rows": 1.04 });
  });

  it("tunes the tone of the current material style and restores it on a style change", () => {
    store().setMaterialStyle("original");
    store().setDisplayBrightness(2);
    store().setDisplayHighlightSoftness(0.5);
    expect(store()).toMatchObject({ displayBrightness: 1.35, displayHighlightSoftness: 0.5 });
    expect(store().displayToneByMaterial.original).toEqual({ brightness: 1.35, saturation: 1.32, contrast: 1.17, highlightSoftness: 0.5 });
    expect(store().displayToneByMaterial.soft_matte.brightness).toBe(1.21);

    store().setMaterialStyle("soft_matte");
    expect(store()).toMatchObject({ displayBrightness: 1.21, displayHighlightSoftness: 0.76 });
    store().setMaterialStyle("original");
    expect(store().displayBrightness).toBe(1.35);
    store().resetDisplayTone();
    expect(store()).toMatchObject({ displayBrightness: 1.21, displayHighlightSoftness: 0.76 });
    expect(store().displayToneByMaterial.original.brightness).toBe(1.21);
  });

  it("marks the current figure for a fresh model load without saving the mark", async () => {
    const figure = catalogue.displayFigureById("tesso2")!;
    store().setCurrentPet(figure);
    expect(store()).toMatchObject({ currentPet: figure, currentPetId: "tesso2", modelLoadNonce: Date.now() });
    await vi.advanceTimersByTimeAsync(500);
    expect(savedRecord()).toMatchObject({ currentPetId: "tesso2" });
    expect(savedRecord()).not.toHaveProperty("modelLoadNonce");

    vi.setSystemTime(Date.now() + 10);
    store().retryModelLoad();
    expect(store().modelLoadNonce).toBe(Date.now());
    await vi.advanceTimersByTimeAsync(1000);
    expect(saveCalls()).toHaveLength(1);
  });

  it("refuses to empty the showcase and saves nothing then", async () => {
    store().setShowcasePetIds(["tesso1"]);
    await vi.advanceTimersByTimeAsync(500);
    store().toggleShowcasePet("tesso1");
    await vi.advanceTimersByTimeAsync(500);
    expect(store().showcasePetIds).toEqual(["tesso1"]);
    expect(saveCalls()).toHaveLength(1);
  });

  it("applies and deletes presets through the store", () => {
    store().applyTheme("city-muse");
    store().savePreset("  City  ");
    store().applyTheme("tiny-orbit-crew");
    expect(store()).toMatchObject({ showcaseBaseId: "mixed-rounds", currentPetId: "tiny-orbit-orbit-scout" });
    store().applyPreset(0);
    expect(store().showcasePetIds[0]).toBe("city-muse-blue-note-stroll");
    expect(store().currentPetId).toBe("tiny-orbit-orbit-scout");
    expect(store().savedPresets[0]).toMatchObject({ id: `preset-${Date.now()}`, name: "City" });
    store().deletePreset(0);
    expect(store().savedPresets).toEqual([]);
  });

  it("resets the view of the mode on show", () => {
    store().setDisplayMode("showcase");
    store().setShowcaseLayoutId("tiered-rows");
    store().setStageOffset(0.5, 0.5);
    store().resetView();
    expect(store()).toMatchObject({
      stageOffsetX: 0,
      stageOffsetY: 0.04,
      showcaseLayoutId: "hero-steps",
      showcaseStageScale: 1.04,
      viewResetNonce: Date.now(),
    });
  });
});

describe("interaction", () => {
  it("clears itself five seconds after an interaction that never ends", async () => {
    store().interact();
    expect(store().isInteracting).toBe(true);
    await vi.advanceTimersByTimeAsync(4999);
    expect(store().isInteracting).toBe(true);
    await vi.advanceTimersByTimeAsync(1);
    expect(store().isInteracting).toBe(false);
    expect(saveCalls()).toHaveLength(0);
  });

  it("ends at once when told, and the safety timer then changes nothing", async () => {
    store().interact();
    store().setInteracting(false);
    expect(store().isInteracting).toBe(false);
    store().setInteracting(true);
    await vi.advanceTimersByTimeAsync(6000);
    expect(store().isInteracting).toBe(true);
  });
});

describe("loading", () => {
  it("adopts the normalised stored record without saving", async () => {
    coreStores({ language: "zh", windowSize: 0.8, stageOffsetY: 0.28, displayMode: "showcase", showcaseBackdropId: "warm-solid" });
    await store().loadSettings();
    expect(store()).toMatchObject({
      language: "zh",
      singleWindowSize: 0.8,
      showcaseWindowSize: 0.8,
      stageOffsetY: 0.12,
      displayMode: "showcase",
      backdropId: "warm-solid",
      backgroundMode: "solid",
    });
    await vi.advanceTimersByTimeAsync(1000);
    expect(saveCalls()).toHaveLength(0);
  });

  it("keeps the current values of fields the record does not name", async () => {
    store().toggleSound();
    coreStores({ language: "zh" });
    await store().loadSettings();
    expect(store().soundEnabled).toBe(true);
  });

  it("falls back to the local copy when the core fails, and changes nothing without any record", async () => {
    invokeMock.mockRejectedValue("no core");
    localStorage.setItem(SETTINGS_STORAGE_KEY, JSON.stringify({ language: "zh" }));
    await store().loadSettings();
    expect(store().language).toBe("zh");

    useSettingsStore.setState(initialSettingsState());
    localStorage.setItem(SETTINGS_STORAGE_KEY, "{broken");
    await store().loadSettings();
    expect(store()).toMatchObject({ language: "en", currentPetId: "tiny-orbit-moon-napper", backgroundMusicTrackIndex: 3 });
  });

  it.each([
    ["zh", "之前显示的本地手办文件已丢失或损坏，桌面展示已安全恢复为内置默认手办。你可以重新导入原始 GLB。"],
    ["en", "The previously displayed local figure is missing or damaged. The desktop display safely returned to the bundled default, and you can import the original GLB again."],
    [undefined, "The previously displayed local figure is missing or damaged. The desktop display safely returned to the bundled default, and you can import the original GLB again."],
  ])("replaces a lost custom current figure and tells the user in language %s", async (language, notice) => {
    coreStores({ language, currentPet: { id: "user-5f0c5a4e-0d9b-4a34-9c7e-1b2f3c4d5e6f", sourceKind: "custom", name: "Pebble" } });
    await store().loadSettings();
    expect(store().currentPetId).toBe("tiny-orbit-moon-napper");
    expect(useCustomFigureStore.getState().notice).toBe(notice);
  });

  it.each([
    ["a catalogue id that is gone", { id: "tesso3" }],
    ["a user- id marked as another kind", { id: "user-5f0c5a4e-0d9b-4a34-9c7e-1b2f3c4d5e6f", sourceKind: "downloadable" }],
  ])("replaces %s silently", async (_case, currentPet) => {
    coreStores({ currentPet });
    await store().loadSettings();
    expect(store().currentPetId).toBe("tiny-orbit-moon-napper");
    expect(useCustomFigureStore.getState().notice).toBeNull();
  });
});
