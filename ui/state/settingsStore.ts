// The settings store: this window's copy of every user choice plus a few transient values. Each
// operation below changes the state and asks for a debounced save of the fields that differ from the
// stored record; the core merges them onto it and tells both windows what it now stores, which the
// other window adopts at once (settingsFollow.ts).

import { create } from "zustand";
import { useCustomFigureStore } from "./customFigureStore";
import { clamp, clampRound2, type NumberRange } from "./numbers";
import {
  DEFAULT_ORIGINAL_MATERIAL_SETTINGS,
  DEFAULT_TONE,
  DISPLAY_TONE_SETTINGS_VERSION,
  ORIGINAL_ENV_INTENSITY_RANGE,
  ORIGINAL_IOR_RANGE,
  ORIGINAL_MATERIAL_SETTINGS_VERSION,
  SHOWCASE_SCALE_SETTINGS_VERSION,
  SHOWCASE_STAGE_OFFSET_Y,
  SHOWCASE_STAGE_SCALE_RANGE,
  SINGLE_STAGE_OFFSET_Y,
  STAGE_OFFSET_RANGE,
  TONE_RANGES,
  VOLUME_RANGE,
  WINDOW_SIZE_RANGE,
} from "./settingsDefaults";
import { holdSettingsReadings, markSettingsSeen } from "./seenSettings";
import { buildSettingsRecord, defaultSettings, normalizeStoredSettings } from "./settingsFields";
import { sameJson } from "./settingsTable";
import { showcaseBaseRule, TONE_FIELDS, toneFields, validateBase } from "./settingsRules";
import {
  autoStartChangedHere,
  beginSave,
  endSave,
  fieldsChangedHere,
  noteChangedHere,
  startFromStored,
  takeStored,
} from "./storedCopy";
import { readSettingsRecord, rememberAutoStart, rememberedAutoStart, writeSettingsRecord } from "./settingsStorage";
import {
  applyPresetEdit,
  applyThemeEdit,
  changeShowcaseLayout,
  deletePresetEdit,
  randomArrangementEdit,
  replaceShowcaseFigures,
  savePresetEdit,
  toggleShowcaseFigure,
  viewResetEdit,
} from "./showcaseEdits";
import type {
  DisplayEffectIntensity,
  DisplayFrameBudget,
  DisplayEffectMode,
  DisplayMode,
  DisplayTone,
  MaterialStyle,
  MusicPlayMode,
  SettingsFields,
  SettingsPatch,
} from "./settingsTypes";
import { catalogue, type DisplayFigure } from "../catalogue";
import { texts, type Language } from "../text";
import { isJsonObject } from "../shared/jsonValue";

export const SAVE_DEBOUNCE_MS = 500;
/** A press or drag that never reports its end stops counting as an interaction after this long. */
export const INTERACTION_SAFETY_MS = 5000;

/** Values that live only as long as the window's document; never saved. */
export interface SettingsTransientFields {
  isInteracting: boolean;
  /** Timestamp that makes the display window load the current figure's model afresh. */
  modelLoadNonce: number;
  windowSizeRange: NumberRange;
  stageOffsetRange: NumberRange;
  showcaseStageScaleRange: NumberRange;
}

export interface SettingsOperations {
  setLanguage(language: Language): void;
  setCurrentPet(figure: DisplayFigure): void;
  setSingleWindowSize(size: number): void;
  setShowcaseWindowSize(size: number): void;
  setStageOffset(x: number, y: number): void;
  completeStageOffsetMigration(): void;
  /** No save. */
  interact(): void;
  /** No save. */
  setInteracting(interacting: boolean): void;
  resetView(): void;
  /** No save. */
  retryModelLoad(): void;
  setDisplayMode(mode: DisplayMode): void;
  toggleSound(): void;
  setBackgroundMusicEnabled(enabled: boolean): void;
  setBackgroundMusicTrackIndex(index: number): void;
  setBackgroundMusicTrackId(trackId: string): void;
  setBackgroundMusicVolume(volume: number): void;
  setBackgroundMusicPlayMode(mode: MusicPlayMode): void;
  setDisplayEffectEnabled(enabled: boolean): void;
  toggleDisplayEffectEnabled(): void;
  setDisplayEffectMode(mode: DisplayEffectMode): void;
  setDisplayEffectIntensity(intensity: DisplayEffectIntensity): void;
  setDisplayFrameBudget(budget: DisplayFrameBudget): void;
  toggleDisplayClickThrough(): void;
  toggleEyesFollowPointer(): void;
  /** The show/hide shortcut as the record holds it; empty turns it off. */
  setShowHideShortcut(shortcut: string): void;
  /** The monitor to show the display case on, by its name, or null for wherever it is left. */
  setShowOn(monitor: string | null): void;
  toggleHideForFullscreen(): void;
  toggleAutoRotate(): void;
  setMaterialStyle(style: MaterialStyle): void;
  setDisplayBrightness(value: number): void;
  setDisplaySaturation(value: number): void;
  setDisplayContrast(value: number): void;
  setDisplayHighlightSoftness(value: number): void;
  resetDisplayTone(): void;
  setOriginalMaterialEnvIntensity(value: number): void;
  setOriginalMaterialIor(value: number): void;
  resetOriginalMaterialSettings(): void;
  setShowcasePetIds(ids: readonly string[]): void;
  toggleShowcasePet(id: string): void;
  setShowcaseStageScale(scale: number): void;
  setShowcaseLayoutId(layout: string): void;
  setSingleBaseId(id: string): void;
  setShowcaseBaseId(id: string): void;
  setDisplayBaseEnabled(enabled: boolean): void;
  toggleDisplayBaseEnabled(): void;
  applyTheme(themeId: string): void;
  savePreset(name: string): void;
  deletePreset(index: number): void;
  applyPreset(index: number): void;
  randomizeDisplay(): void;
  /** The launch-at-startup choice, saved as the fields are. */
  setAutoStart(on: boolean): void;
  /** Saves 500 ms after the last request, so a burst of changes writes the record once. */
  _saveSettings(): void;
  /** Drops a pending request and saves at once; resolves when the attempt has ended. */
  _saveSettingsNow(): Promise<void>;
  /** Reads, normalises and adopts the stored record; never saves. */
  loadSettings(): Promise<void>;
  /**
   * Adopts a record the core stores, keeping this window's changes it does not hold yet; `ownSave` is the
   * number of this window's latest save the record holds. Sets only the fields that differ; never saves.
   */
  adoptStoredSettings(record: unknown, ownSave?: number): void;
}

export type SettingsState = SettingsFields & SettingsTransientFields & SettingsOperations;

type StatePatch = SettingsPatch & Partial<SettingsTransientFields>;

/** True for a stored current figure that was a custom figure and is no longer in the store. */
function isLostCustomFigure(storedPet: unknown): storedPet is { id: string } {
  return (
    isJsonObject(storedPet) &&
    typeof storedPet.id === "string" &&
    storedPet.id.startsWith("user-") &&
    (storedPet.sourceKind === "custom" || storedPet.sourceKind === undefined) &&
    !catalogue.isKnownFigure(storedPet.id)
  );
}

export function initialSettingsState(): SettingsFields & SettingsTransientFields {
  return {
    ...defaultSettings(catalogue),
    isInteracting: false,
    modelLoadNonce: 0,
    windowSizeRange: WINDOW_SIZE_RANGE,
    stageOffsetRange: STAGE_OFFSET_RANGE,
    showcaseStageScaleRange: SHOWCASE_STAGE_SCALE_RANGE,
  };
}

/**
 * The save on its way to the core: the next is sent once it is answered, so the answers and the core's
 * events of this window's saves come in the order they were made.
 */
let saveInFlight: Promise<void> | undefined;

/** The debounced save waiting to be sent, with its hold on the settings poll's readings. */
let pendingSave: { timer: ReturnType<typeof setTimeout>; release: () => void } | undefined;
let interactionTimer: ReturnType<typeof setTimeout> | undefined;

function cancelPendingSave(): void {
  if (pendingSave === undefined) return;
  clearTimeout(pendingSave.timer);
  pendingSave.release();
  pendingSave = undefined;
}

export const useSettingsStore = create<SettingsState>()((set, get) => {
  /** Applies a patch, keeping the two derived record fields in step with their sources. */
  function commit(patch: StatePatch): void {
    set((state) => ({
      ...patch,
      windowSize: patch.singleWindowSize ?? state.singleWindowSize,
      currentPetId: (patch.currentPet ?? state.currentPet).id,
    }));
  }

  function change(patch: StatePatch | undefined): void {
    if (patch === undefined) return;
    noteChangedHere(Object.keys(patch));
    commit(patch);
    get()._saveSettings();
  }

  function setToneMember(member: keyof DisplayTone, value: number): void {
    const { materialStyle, displayToneByMaterial } = get();
    const clamped = clamp(value, TONE_RANGES[member]);
    change({
      [TONE_FIELDS[member]]: clamped,
      displayToneByMaterial: {
        ...displayToneByMaterial,
        [materialStyle]: { ...displayToneByMaterial[materialStyle], [member]: clamped },
      },
    });
  }

  function setOriginalMaterial(member: "envIntensity" | "ior", value: number, range: NumberRange): void {
    change({
      originalMaterialSettings: { ...get().originalMaterialSettings, [member]: clampRound2(value, range) },
      originalMaterialSettingsVersion: ORIGINAL_MATERIAL_SETTINGS_VERSION,
    });
  }

  return {
    ...initialSettingsState(),

    setLanguage: (language) => change({ language }),
    setCurrentPet: (figure) => change({ currentPet: figure, modelLoadNonce: Date.now() }),
    setSingleWindowSize: (size) => change({ singleWindowSize: clampRound2(size, WINDOW_SIZE_RANGE) }),
    setShowcaseWindowSize: (size) => change({ showcaseWindowSize: clampRound2(size, WINDOW_SIZE_RANGE) }),
    setStageOffset: (x, y) =>
      change({ stageOffsetX: clampRound2(x, STAGE_OFFSET_RANGE), stageOffsetY: clampRound2(y, STAGE_OFFSET_RANGE) }),
    completeStageOffsetMigration: () => change({ stageOffsetMigrationVersion: 1 }),

    interact: () => {
      if (get().isInteracting) return;
      set({ isInteracting: true });
      if (interactionTimer !== undefined) clearTimeout(interactionTimer);
      interactionTimer = setTimeout(() => {
        interactionTimer = undefined;
        set({ isInteracting: false });
      }, INTERACTION_SAFETY_MS);
    },
    setInteracting: (interacting) => {
      if (!interacting && interactionTimer !== undefined) {
        clearTimeout(interactionTimer);
        interactionTimer = undefined;
      }
      set({ isInteracting: interacting });
    },

    resetView: () => change(viewResetEdit(get(), Date.now())),
    retryModelLoad: () => set({ modelLoadNonce: Date.now() }),
    setDisplayMode: (mode) =>
      change({
        displayMode: mode,
        stageOffsetX: 0,
        stageOffsetY: mode === "showcase" ? SHOWCASE_STAGE_OFFSET_Y : SINGLE_STAGE_OFFSET_Y,
      }),

    toggleSound: () => change({ soundEnabled: !get().soundEnabled }),
    setBackgroundMusicEnabled: (enabled) => change({ backgroundMusicEnabled: enabled }),
    setBackgroundMusicTrackIndex: (index) =>
      change({ backgroundMusicTrackIndex: Number.isInteger(index) && index >= 0 ? index : 0 }),
    setBackgroundMusicTrackId: (trackId) => change({ backgroundMusicTrackId: trackId }),
    setBackgroundMusicVolume: (volume) => change({ backgroundMusicVolume: clampRound2(volume, VOLUME_RANGE) }),
    setBackgroundMusicPlayMode: (mode) => change({ backgroundMusicPlayMode: mode }),

    setDisplayEffectEnabled: (enabled) => change({ displayEffectEnabled: enabled }),
    toggleDisplayEffectEnabled: () => change({ displayEffectEnabled: !get().displayEffectEnabled }),
    setDisplayEffectMode: (mode) => change({ displayEffectMode: mode }),
    setDisplayEffectIntensity: (intensity) => change({ displayEffectIntensity: intensity }),
    setDisplayFrameBudget: (budget) => change({ displayFrameBudget: budget }),
    toggleDisplayClickThrough: () => change({ displayClickThrough: !get().displayClickThrough }),
    toggleEyesFollowPointer: () => change({ eyesFollowPointer: !get().eyesFollowPointer }),
    setShowHideShortcut: (shortcut) => change({ showHideShortcut: shortcut }),
    setShowOn: (monitor) => change({ showOn: monitor }),
    toggleHideForFullscreen: () => change({ hideForFullscreen: !get().hideForFullscreen }),
    toggleAutoRotate: () => change({ autoRotate: !get().autoRotate, autoRotatePreferenceSet: true }),

    setMaterialStyle: (style) => change({ materialStyle: style, ...toneFields(get().displayToneByMaterial[style] ?? DEFAULT_TONE) }),
    setDisplayBrightness: (value) => setToneMember("brightness", value),
    setDisplaySaturation: (value) => setToneMember("saturation", value),
    setDisplayContrast: (value) => setToneMember("contrast", value),
    setDisplayHighlightSoftness: (value) => setToneMember("highlightSoftness", value),
    resetDisplayTone: () => {
      const { materialStyle, displayToneByMaterial } = get();
      change({
        displayToneByMaterial: { ...displayToneByMaterial, [materialStyle]: { ...DEFAULT_TONE } },
        ...toneFields(DEFAULT_TONE),
        displayToneSettingsVersion: DISPLAY_TONE_SETTINGS_VERSION,
      });
    },
    setOriginalMaterialEnvIntensity: (value) => setOriginalMaterial("envIntensity", value, ORIGINAL_ENV_INTENSITY_RANGE),
    setOriginalMaterialIor: (value) => setOriginalMaterial("ior", value, ORIGINAL_IOR_RANGE),
    resetOriginalMaterialSettings: () =>
      change({
        originalMaterialSettings: { ...DEFAULT_ORIGINAL_MATERIAL_SETTINGS },
        originalMaterialSettingsVersion: ORIGINAL_MATERIAL_SETTINGS_VERSION,
      }),

    setShowcasePetIds: (ids) => change(replaceShowcaseFigures(get(), ids, catalogue)),
    toggleShowcasePet: (id) => change(toggleShowcaseFigure(get(), id, catalogue)),
    setShowcaseStageScale: (scale) => {
      const { showcaseLayoutId, showcaseStageScalesByLayout } = get();
      const clamped = clampRound2(scale, SHOWCASE_STAGE_SCALE_RANGE);
      change({
        showcaseStageScale: clamped,
        showcaseStageScalesByLayout: { ...showcaseStageScalesByLayout, [showcaseLayoutId]: clamped },
        showcaseScaleSettingsVersion: SHOWCASE_SCALE_SETTINGS_VERSION,
      });
    },
    setShowcaseLayoutId: (layout) => change(changeShowcaseLayout(get(), layout)),
    setSingleBaseId: (id) => change({ singleBaseId: validateBase(catalogue, id) }),
    setShowcaseBaseId: (id) => {
      const base = showcaseBaseRule(catalogue, id);
      change({ showcaseBaseId: base, baseId: base });
    },
    setDisplayBaseEnabled: (enabled) => change({ displayBaseEnabled: enabled }),
    toggleDisplayBaseEnabled: () => change({ displayBaseEnabled: !get().displayBaseEnabled }),

    applyTheme: (themeId) => change(applyThemeEdit(get(), themeId, catalogue)),
    savePreset: (name) => change(savePresetEdit(get(), name, Date.now())),
    deletePreset: (index) => change(deletePresetEdit(get(), index)),
    applyPreset: (index) => change(applyPresetEdit(get(), index, catalogue)),
    randomizeDisplay: () => change(randomArrangementEdit(get(), catalogue, Math.random)),
    setAutoStart: (on) => {
      rememberAutoStart(on);
      noteChangedHere(["autoStart"]);
      get()._saveSettings();
    },

    _saveSettings: () => {
      const release = holdSettingsReadings();
      cancelPendingSave();
      pendingSave = { timer: setTimeout(() => void get()._saveSettingsNow(), SAVE_DEBOUNCE_MS), release };
    },
    _saveSettingsNow: () => {
      const release = holdSettingsReadings();
      cancelPendingSave();
      const send = async () => {
        const record = buildSettingsRecord(get(), rememberedAutoStart());
        const save = beginSave(record);
        markSettingsSeen(record);
        const stored = await writeSettingsRecord(record, save);
        endSave(save.save, stored);
        return stored || !("changes" in save);
      };
      // A refused merge (the stored file cannot be read) is sent again at once as the whole record, which
      // replaces it; a whole record refused waits for the next change.
      const sendUntilDone = async () => {
        if (!(await send())) await send();
      };
      const turn: Promise<void> = (saveInFlight ? saveInFlight.then(sendUntilDone) : sendUntilDone()).finally(() => {
        release();
        if (saveInFlight === turn) saveInFlight = undefined;
      });
      saveInFlight = turn;
      return turn;
    },
    loadSettings: async () => {
      const read = await readSettingsRecord();
      // Only a record the core gave is known to be stored: without one, the next save sends the whole record.
      startFromStored(read?.fromCore === true ? read.record : undefined);
      if (read === null) return;
      const stored = read.record;
      if (isJsonObject(stored)) {
        if (typeof stored.autoStart === "boolean") rememberAutoStart(stored.autoStart);
        if (isLostCustomFigure(stored.currentPet)) {
          const language: Language = stored.language === "zh" ? "zh" : "en";
          useCustomFigureStore.getState().setNotice(texts(language).notice.missingCustomFigure);
        }
      }
      commit(normalizeStoredSettings(stored, catalogue));
      markSettingsSeen(stored);
    },
    adoptStoredSettings: (record, ownSave) => {
      if (!isJsonObject(record)) return;
      const target = takeStored(record, ownSave);
      if (typeof target.autoStart === "boolean" && !autoStartChangedHere()) rememberAutoStart(target.autoStart);
      const state = get();
      const next: SettingsPatch = normalizeStoredSettings(target, catalogue);
      // Changes made here and not yet sent are newer than any stored record: they stay as set.
      for (const key of fieldsChangedHere()) Object.assign(next, { [key]: state[key] });
      // Only what differs is set, so that views of unchanged fields are not rebuilt.
      const differing = Object.entries(next).filter(
        ([key, value]) => !sameJson(value, state[key as keyof SettingsFields]),
      );
      if (differing.length > 0) commit(Object.fromEntries(differing) as SettingsPatch);
      markSettingsSeen(target);
    },
  };
});
