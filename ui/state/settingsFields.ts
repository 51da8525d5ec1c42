// The settings record, one row per field in the order the record is written: the value of a first
// start, how a stored record is read (older records and names included) and whether a change of it
// shapes the other window's display. The record's type, the first-start state, the record as written,
// its reading and the display fingerprint all follow from this table (settingsTable.ts).

import {
  DEFAULT_BACKGROUND_COLOR,
  DEFAULT_BACKGROUND_GRADIENT_FROM,
  DEFAULT_BACKGROUND_GRADIENT_TO,
  DEFAULT_ORIGINAL_MATERIAL_SETTINGS,
  DEFAULT_TONE,
  DISPLAY_EFFECT_INTENSITIES,
  DISPLAY_EFFECT_MODES,
  DISPLAY_FRAME_BUDGETS,
  DISPLAY_MODES,
  DISPLAY_TONE_SETTINGS_VERSION,
  LAYOUT_STAGE_SCALES,
  LEGACY_STAGE_OFFSETS_Y,
  MODEL_OFFSET_Y_DEFAULT,
  MUSIC_PLAY_MODES,
  ORIGINAL_MATERIAL_SETTINGS_VERSION,
  SCALE_DEFAULT,
  SHOWCASE_SCALE_SETTINGS_VERSION,
  SHOWCASE_WINDOW_SIZE_DEFAULT,
  SINGLE_STAGE_OFFSET_Y,
  SINGLE_WINDOW_SIZE_DEFAULT,
  STAGE_OFFSET_RANGE,
  VOLUME_RANGE,
  WINDOW_POSITIONS,
} from "./settingsDefaults";
import { showcaseBaseRule, validateBase } from "./settingsRules";
import {
  autoRotationWasChosen,
  isLegacyMusic,
  perFigureMap,
  readFigureScale,
  readOffset,
  readRotation,
  storedBackground,
  storedCurrentPet,
  storedLayout,
  storedMaterialStyle,
  storedNumber,
  storedOriginalMaterialSettings,
  storedPresets,
  storedShowcaseBackdrop,
  storedShowcaseIds,
  storedShownTone,
  storedSingleBackdrop,
  storedStageScales,
  storedTonesByMaterial,
  storedWindowSize,
} from "./storedReadings";
import { displayFingerprint, initialFields, readFields, recordOf, type FieldRow, type FieldsOf } from "./settingsTable";
import type {
  DisplayEffectIntensity,
  DisplayEffectMode,
  DisplayFrameBudget,
  DisplayMode,
  DisplayTone,
  FigureOffset,
  FigureRotation,
  MaterialStyle,
  MusicPlayMode,
  OriginalMaterialSettings,
  SavedPreset,
  ShowcaseLayoutId,
  WindowPosition,
  BackgroundMode,
  SettingsRecord,
} from "./settingsTypes";
import type { Catalogue, DisplayFigure } from "../catalogue";
import type { Language } from "../text";
import { isFiniteNumber, isOneOf } from "../shared/jsonValue";

/** A row whose value has type T. */
function field<T>(row: FieldRow<T>): FieldRow<T> {
  return row;
}

/** A row always read as its first-start value: records of any version start it afresh. */
function fixed<T>(value: T, shapesDisplay?: true): FieldRow<T> {
  return { initial: () => value, read: () => value, ...(shapesDisplay && { shapesDisplay }) };
}

/** A row taking its stored value when `accept` lets it through. */
function stored<T>(initial: T, accept: (value: unknown) => value is T, shapesDisplay?: true): FieldRow<T> {
  return {
    initial: () => initial,
    read: ({ own }) => (accept(own) ? own : undefined),
    ...(shapesDisplay && { shapesDisplay }),
  };
}

const isBoolean = (value: unknown): value is boolean => typeof value === "boolean";
const isString = (value: unknown): value is string => typeof value === "string";
const isNumber = (value: unknown): value is number => isFiniteNumber(value);
const oneOf =
  <T extends string>(values: readonly T[]) =>
  (value: unknown): value is T =>
    isOneOf(values, value);
const isLanguage = oneOf<Language>(["zh", "en"]);
const isTrackIndex = (value: unknown): value is number => isFiniteNumber(value) && Number.isInteger(value) && value >= 0;

export const SETTINGS_FIELDS = {
  language: stored("en", isLanguage),
  scale: fixed(SCALE_DEFAULT, true),
  /** Older single window size; always a copy of `singleWindowSize`. */
  windowSize: field<number>({
    initial: () => SINGLE_WINDOW_SIZE_DEFAULT,
    read: (reading) => storedWindowSize(reading, reading.stored.singleWindowSize),
    shapesDisplay: true,
  }),
  singleWindowSize: field<number>({
    initial: () => SINGLE_WINDOW_SIZE_DEFAULT,
    read: (reading) => storedWindowSize(reading, reading.own),
    shapesDisplay: true,
  }),
  showcaseWindowSize: field<number>({
    initial: () => SHOWCASE_WINDOW_SIZE_DEFAULT,
    read: (reading) => storedWindowSize(reading, reading.own),
    shapesDisplay: true,
  }),
  modelOffsetY: fixed(MODEL_OFFSET_Y_DEFAULT, true),
  stageOffsetX: field<number>({
    initial: () => 0,
    read: ({ own }) => storedNumber(own, STAGE_OFFSET_RANGE),
    shapesDisplay: true,
  }),
  stageOffsetY: field<number>({
    initial: () => SINGLE_STAGE_OFFSET_Y,
    read: ({ own }) => {
      const y = storedNumber(own, STAGE_OFFSET_RANGE);
      return y !== undefined && LEGACY_STAGE_OFFSETS_Y.includes(y) ? SINGLE_STAGE_OFFSET_Y : y;
    },
    shapesDisplay: true,
  }),
  /** A record without one predates the migration of the stage offset. */
  stageOffsetMigrationVersion: field<number>({
    initial: () => 1,
    read: ({ own }) => (isFiniteNumber(own) ? own : 0),
  }),
  position: stored<WindowPosition>("bottom-right", oneOf(WINDOW_POSITIONS)),
  soundEnabled: stored(false, isBoolean, true),
  backgroundMusicEnabled: stored(true, isBoolean),
  backgroundMusicTrackIndex: stored(3, isTrackIndex),
  backgroundMusicTrackId: stored("bgm-track-04.mp3", isString),
  backgroundMusicVolume: field<number>({
    initial: () => 1,
    read: (reading) => (isLegacyMusic(reading) ? 1 : storedNumber(reading.own, VOLUME_RANGE)),
  }),
  backgroundMusicPlayMode: field<MusicPlayMode>({
    initial: () => "repeat-one",
    read: (reading) => {
      if (isLegacyMusic(reading)) return "repeat-one";
      return isOneOf(MUSIC_PLAY_MODES, reading.own) ? reading.own : undefined;
    },
  }),
  displayEffectEnabled: stored(true, isBoolean, true),
  displayEffectMode: stored<DisplayEffectMode>("stardust", oneOf(DISPLAY_EFFECT_MODES), true),
  displayEffectIntensity: stored<DisplayEffectIntensity>("prominent", oneOf(DISPLAY_EFFECT_INTENSITIES), true),
  /** How often the display case may draw while only auto-rotation, the bob and the effects move. */
  displayFrameBudget: stored<DisplayFrameBudget>("balanced", oneOf(DISPLAY_FRAME_BUDGETS), true),
  /** Whether presses on the display case's bare parts reach what lies beneath it. */
  displayClickThrough: stored(false, isBoolean, true),
  /** Always the id of `currentPet`. */
  currentPetId: field<string | null>({
    initial: (catalogue) => catalogue.defaultFigure().id,
    read: (reading) => storedCurrentPet(reading).id,
    shapesDisplay: true,
  }),
  currentPet: field<DisplayFigure>({
    initial: (catalogue) => catalogue.defaultFigure(),
    read: storedCurrentPet,
    shapesDisplay: ["modelPath", "displayConfig"],
  }),
  displayMode: stored<DisplayMode>("single", oneOf(DISPLAY_MODES), true),
  showcasePetIds: field<string[]>({
    initial: (catalogue) => [...catalogue.defaultShowcaseFigureIds],
    read: storedShowcaseIds,
    shapesDisplay: true,
  }),
  showcaseFigureOffsets: field<Record<string, FigureOffset>>({
    initial: () => ({}),
    read: ({ own, catalogue }) => perFigureMap(own, catalogue, readOffset),
  }),
  /** Radians: `x` tilts, `y` turns. */
  showcaseFigureRotations: field<Record<string, FigureRotation>>({
    initial: () => ({}),
    read: ({ own, catalogue }) => perFigureMap(own, catalogue, readRotation),
  }),
  showcaseFigureScales: field<Record<string, number>>({
    initial: () => ({}),
    read: ({ own, catalogue }) => perFigureMap(own, catalogue, readFigureScale),
    shapesDisplay: true,
  }),
  /** Always the scale of the current layout in `showcaseStageScalesByLayout`. */
  showcaseStageScale: field<number>({
    initial: () => LAYOUT_STAGE_SCALES["hero-steps"],
    read: (reading) => storedStageScales(reading)[storedLayout(reading)],
    shapesDisplay: true,
  }),
  showcaseStageScalesByLayout: field<Record<ShowcaseLayoutId, number>>({
    initial: () => ({ ...LAYOUT_STAGE_SCALES }),
    read: storedStageScales,
  }),
  showcaseScaleSettingsVersion: fixed(SHOWCASE_SCALE_SETTINGS_VERSION),
  showcaseLayoutId: field<ShowcaseLayoutId>({ initial: () => "hero-steps", read: storedLayout, shapesDisplay: true }),
  baseId: field<string>({
    initial: () => "classic-round",
    read: ({ own, catalogue }) => validateBase(catalogue, own, "") || undefined,
    shapesDisplay: true,
  }),
  /** Always the backdrop of the mode on show, as the background fields below. */
  backdropId: field<string>({
    initial: () => "transparent",
    read: (reading) => storedBackground(reading).backdropId,
    shapesDisplay: true,
  }),
  singleBaseId: field<string>({
    initial: () => "classic-round",
    read: ({ stored, catalogue }) => validateBase(catalogue, stored.singleBaseId, validateBase(catalogue, stored.baseId)),
    shapesDisplay: true,
  }),
  singleBackdropId: field<string>({ initial: () => "transparent", read: storedSingleBackdrop, shapesDisplay: true }),
  showcaseBaseId: field<string>({
    initial: () => "mixed-rounds",
    read: ({ stored, catalogue }) =>
      showcaseBaseRule(catalogue, stored.showcaseBaseId, showcaseBaseRule(catalogue, stored.baseId)),
    shapesDisplay: true,
  }),
  showcaseBackdropId: field<string>({ initial: () => "transparent", read: storedShowcaseBackdrop, shapesDisplay: true }),
  displayBaseEnabled: stored(false, isBoolean, true),
  themeId: stored("mini-gallery", isString, true),
  savedPresets: field<SavedPreset[]>({ initial: () => [], read: storedPresets }),
  backgroundMode: field<BackgroundMode>({
    initial: () => "transparent",
    read: (reading) => storedBackground(reading).backgroundMode,
    shapesDisplay: true,
  }),
  backgroundColor: field<string>({
    initial: () => DEFAULT_BACKGROUND_COLOR,
    read: (reading) => storedBackground(reading).backgroundColor,
    shapesDisplay: true,
  }),
  backgroundGradientFrom: field<string>({
    initial: () => DEFAULT_BACKGROUND_GRADIENT_FROM,
    read: (reading) => storedBackground(reading).backgroundGradientFrom,
    shapesDisplay: true,
  }),
  backgroundGradientTo: field<string>({
    initial: () => DEFAULT_BACKGROUND_GRADIENT_TO,
    read: (reading) => storedBackground(reading).backgroundGradientTo,
    shapesDisplay: true,
  }),
  autoRotate: field<boolean>({
    initial: () => true,
    read: (reading) => !autoRotationWasChosen(reading) || reading.stored.autoRotate === true,
    shapesDisplay: true,
  }),
  autoRotatePreferenceSet: field<boolean>({ initial: () => false, read: autoRotationWasChosen, shapesDisplay: true }),
  materialStyle: field<MaterialStyle>({ initial: () => "soft_matte", read: storedMaterialStyle, shapesDisplay: true }),
  originalMaterialSettings: field<OriginalMaterialSettings>({
    initial: () => ({ ...DEFAULT_ORIGINAL_MATERIAL_SETTINGS }),
    read: storedOriginalMaterialSettings,
    shapesDisplay: true,
  }),
  originalMaterialSettingsVersion: fixed(ORIGINAL_MATERIAL_SETTINGS_VERSION, true),
  displayToneByMaterial: field<Record<MaterialStyle, DisplayTone>>({
    initial: () => ({ original: { ...DEFAULT_TONE }, soft_matte: { ...DEFAULT_TONE } }),
    read: storedTonesByMaterial,
  }),
  /** The four shown tone fields: the tone of the current material style. */
  displayBrightness: shownTone("brightness"),
  displaySaturation: shownTone("saturation"),
  displayContrast: shownTone("contrast"),
  displayHighlightSoftness: shownTone("highlightSoftness"),
  displayToneSettingsVersion: fixed(DISPLAY_TONE_SETTINGS_VERSION),
  /** Milliseconds timestamp of the last view reset. */
  viewResetNonce: stored(0, isNumber, true),
  /** Whether VRM avatars turn their eyes (and a little their head) toward the pointer. */
  eyesFollowPointer: stored(true, isBoolean, true),
  /** The keys that show and hide the display case from any window ("Ctrl+Alt+F"); empty when off. */
  showHideShortcut: stored("Ctrl+Alt+F", isString, true),
  /** The name of the monitor the display case is shown on, or null for wherever the user leaves it. */
  showOn: stored<string | null>(null, (value): value is string | null => value === null || (isString(value) && value !== ""), true),
  /** Whether the display case stands aside while another program's fullscreen window is in front of it. */
  hideForFullscreen: stored(true, isBoolean, true),
};

function shownTone(member: keyof DisplayTone): FieldRow<number> {
  return { initial: () => DEFAULT_TONE[member], read: (reading) => storedShownTone(reading)[member], shapesDisplay: true };
}

export type SettingsFields = FieldsOf<typeof SETTINGS_FIELDS>;

/** The state of a first start, before any record has been read. */
export function defaultSettings(catalogue: Catalogue): SettingsFields {
  return initialFields(SETTINGS_FIELDS, catalogue);
}

/** The record as written: every field in the table's order, and the launch-at-startup choice once made. */
export function buildSettingsRecord(state: SettingsFields, autoStart: boolean | undefined): SettingsRecord {
  const record: SettingsRecord = recordOf(SETTINGS_FIELDS, state);
  if (autoStart !== undefined) record.autoStart = autoStart;
  return record;
}

/** The store fields a stored record sets; fields it does not name keep their current values. */
export function normalizeStoredSettings(stored: unknown, catalogue: Catalogue): Partial<SettingsFields> {
  return readFields(SETTINGS_FIELDS, stored, catalogue);
}

/** The fields of a stored record that shape the display, as text that is equal for equal fields. */
export function settingsFingerprint(record: unknown): string {
  return displayFingerprint(SETTINGS_FIELDS, record);
}
