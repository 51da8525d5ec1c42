// Readings of a stored settings record shared by the rows of the settings table. Written by this and
// by earlier versions of the application, and edited by nobody else, the record is still taken field by
// field: a value of the wrong type is ignored, numbers are clamped and rounded, and the record is never
// rejected as a whole.

import { clamp, clampRound2, roundTo, type NumberRange } from "./numbers";
import {
  DEFAULT_ORIGINAL_MATERIAL_SETTINGS,
  DEFAULT_TONE,
  DISPLAY_TONE_SETTINGS_VERSION,
  LAYOUT_STAGE_SCALES,
  MATERIAL_STYLES,
  MAX_SAVED_PRESETS,
  MAX_SHOWCASE_FIGURES,
  ORIGINAL_ENV_INTENSITY_RANGE,
  ORIGINAL_IOR_RANGE,
  ORIGINAL_MATERIAL_SETTINGS_VERSION,
  SHOWCASE_FIGURE_OFFSET_RANGE,
  SHOWCASE_FIGURE_SCALE_RANGE,
  SHOWCASE_FIGURE_TILT_RANGE,
  SHOWCASE_LAYOUTS,
  SHOWCASE_SCALE_SETTINGS_VERSION,
  SHOWCASE_STAGE_SCALE_RANGE,
  TONE_RANGES,
  WINDOW_SIZE_RANGE,
} from "./settingsDefaults";
import {
  backgroundFieldsOf,
  type BackgroundFields,
  knownShowcaseIds,
  layoutRule,
  validateBackdrop,
} from "./settingsRules";
import type {
  DisplayTone,
  FigureOffset,
  FigureRotation,
  MaterialStyle,
  OriginalMaterialSettings,
  SavedPreset,
  ShowcaseLayoutId,
} from "./settingsTypes";
import type { FieldReading } from "./settingsTable";
import type { Catalogue, DisplayFigure } from "../catalogue";
import { isFiniteNumber, isJsonObject, isOneOf, stringOr } from "../shared/jsonValue";

/** The figure older versions stored as their default, replaced by today's default figure. */
const LEGACY_DEFAULT_FIGURE = { id: "tesso1", modelPath: "/models/tesso1/model.glb" };
/** Showcase lists older versions stored as their default. */
const LEGACY_DEFAULT_SHOWCASE = ["tesso1", "tesso2", "tesso4"];
const LEGACY_MUSIC = { volume: 0.18, playMode: "sequential" };

function sameList(a: readonly string[], b: readonly string[]): boolean {
  return a.length === b.length && a.every((id, index) => id === b[index]);
}

/** A number clamped into `range` and rounded to two decimals; undefined for anything else. */
export function storedNumber(value: unknown, range: NumberRange): number | undefined {
  return isFiniteNumber(value) ? clampRound2(value, range) : undefined;
}

/** A mode's window size; older versions kept one size for both modes, as `windowSize`. */
export function storedWindowSize({ stored }: FieldReading, size: unknown): number | undefined {
  return storedNumber(isFiniteNumber(size) ? size : stored.windowSize, WINDOW_SIZE_RANGE);
}

/** Early versions played quietly and in sequence by default; today's default is full volume on repeat. */
export function isLegacyMusic({ stored }: FieldReading): boolean {
  return stored.backgroundMusicVolume === LEGACY_MUSIC.volume && stored.backgroundMusicPlayMode === LEGACY_MUSIC.playMode;
}

export function storedCurrentPet({ stored: { currentPet: stored }, catalogue }: FieldReading): DisplayFigure {
  if (!isJsonObject(stored) || typeof stored.id !== "string") return catalogue.defaultFigure();
  if (stored.id === LEGACY_DEFAULT_FIGURE.id && stored.modelPath === LEGACY_DEFAULT_FIGURE.modelPath) {
    return catalogue.defaultFigure();
  }
  return catalogue.displayFigureById(stored.id) ?? catalogue.defaultFigure();
}

export function storedShowcaseIds({ stored: { showcasePetIds: stored }, catalogue }: FieldReading): string[] | undefined {
  if (!Array.isArray(stored)) return undefined;
  const ids = knownShowcaseIds(catalogue, stored);
  const tessoIds = catalogue.figures.filter((figure) => catalogue.seriesOfFigure(figure) === "tesso").map((figure) => figure.id);
  const olderDefault = sameList(ids, LEGACY_DEFAULT_SHOWCASE) || sameList(ids, tessoIds.slice(0, MAX_SHOWCASE_FIGURES));
  return olderDefault ? [...catalogue.defaultShowcaseFigureIds] : ids;
}

/** Keeps the entries of a per-figure map whose id names a figure and whose value `read` accepts. */
export function perFigureMap<T>(stored: unknown, catalogue: Catalogue, read: (value: unknown) => T | undefined): Record<string, T> {
  const result: Record<string, T> = {};
  if (!isJsonObject(stored)) return result;
  for (const [id, value] of Object.entries(stored)) {
    if (!catalogue.isKnownFigure(id)) continue;
    const entry = read(value);
    if (entry !== undefined) result[id] = entry;
  }
  return result;
}

export function readOffset(value: unknown): FigureOffset | undefined {
  if (!isJsonObject(value) || !isFiniteNumber(value.x) || !isFiniteNumber(value.z)) return undefined;
  return { x: clampRound2(value.x, SHOWCASE_FIGURE_OFFSET_RANGE), z: clampRound2(value.z, SHOWCASE_FIGURE_OFFSET_RANGE) };
}

export function readRotation(value: unknown): FigureRotation | undefined {
  // Older versions stored only the turn, as a bare number.
  if (isFiniteNumber(value)) return { x: 0, y: roundTo(value, 3) };
  if (!isJsonObject(value) || !isFiniteNumber(value.x) || !isFiniteNumber(value.y)) return undefined;
  return { x: roundTo(clamp(value.x, SHOWCASE_FIGURE_TILT_RANGE), 3), y: roundTo(value.y, 3) };
}

export function readFigureScale(value: unknown): number | undefined {
  return storedNumber(value, SHOWCASE_FIGURE_SCALE_RANGE);
}

function readPreset(value: unknown): SavedPreset | undefined {
  if (!isJsonObject(value) || typeof value.id !== "string" || typeof value.name !== "string" || !Array.isArray(value.showcasePetIds)) {
    return undefined;
  }
  return {
    id: value.id,
    name: value.name,
    showcasePetIds: value.showcasePetIds.filter((id): id is string => typeof id === "string"),
    showcaseLayoutId: stringOr(value.showcaseLayoutId, ""),
    showcaseBaseId: stringOr(value.showcaseBaseId, ""),
    showcaseBackdropId: stringOr(value.showcaseBackdropId, ""),
  };
}

/** The first presets that are well formed. */
export function storedPresets({ stored: { savedPresets } }: FieldReading): SavedPreset[] | undefined {
  if (!Array.isArray(savedPresets)) return undefined;
  return savedPresets
    .map(readPreset)
    .filter((preset): preset is SavedPreset => preset !== undefined)
    .slice(0, MAX_SAVED_PRESETS);
}

export function storedLayout(reading: FieldReading): ShowcaseLayoutId {
  return layoutRule(reading.stored.showcaseLayoutId, storedShowcaseIds(reading)?.length || MAX_SHOWCASE_FIGURES);
}

export function storedStageScales(reading: FieldReading): Record<ShowcaseLayoutId, number> {
  const { stored: record } = reading;
  const scales = { ...LAYOUT_STAGE_SCALES };
  const stored = isJsonObject(record.showcaseStageScalesByLayout) ? record.showcaseStageScalesByLayout : {};
  for (const id of SHOWCASE_LAYOUTS) {
    const value = stored[id];
    if (isFiniteNumber(value)) scales[id] = clampRound2(value, SHOWCASE_STAGE_SCALE_RANGE);
  }
  // The map rules: a record merged from both windows may hold one window's layout and the other's single
  // scale. That single scale stands in only where the map lacks the layout, and only in records that
  // already kept one scale per layout.
  const layout = storedLayout(reading);
  const { showcaseStageScale } = record;
  const trusted = record.showcaseScaleSettingsVersion === SHOWCASE_SCALE_SETTINGS_VERSION;
  if (trusted && !isFiniteNumber(stored[layout]) && isFiniteNumber(showcaseStageScale)) {
    scales[layout] = clampRound2(showcaseStageScale, SHOWCASE_STAGE_SCALE_RANGE);
  }
  return scales;
}

export function storedOriginalMaterialSettings({ stored: record }: FieldReading): OriginalMaterialSettings {
  const stored = record.originalMaterialSettings;
  if (record.originalMaterialSettingsVersion !== ORIGINAL_MATERIAL_SETTINGS_VERSION || !isJsonObject(stored)) {
    return { ...DEFAULT_ORIGINAL_MATERIAL_SETTINGS };
  }
  return {
    envIntensity:
      storedNumber(stored.envIntensity, ORIGINAL_ENV_INTENSITY_RANGE) ?? DEFAULT_ORIGINAL_MATERIAL_SETTINGS.envIntensity,
    ior: storedNumber(stored.ior, ORIGINAL_IOR_RANGE) ?? DEFAULT_ORIGINAL_MATERIAL_SETTINGS.ior,
  };
}

function readTone(stored: unknown): DisplayTone {
  const tone = { ...DEFAULT_TONE };
  if (!isJsonObject(stored)) return tone;
  for (const member of Object.keys(TONE_RANGES) as (keyof DisplayTone)[]) {
    const value = stored[member];
    if (isFiniteNumber(value)) tone[member] = clamp(value, TONE_RANGES[member]);
  }
  return tone;
}

export function storedTonesByMaterial({ stored: record }: FieldReading): Record<MaterialStyle, DisplayTone> {
  // Tones of earlier tone versions were tuned for a different colour pipeline: start afresh.
  const stored =
    record.displayToneSettingsVersion === DISPLAY_TONE_SETTINGS_VERSION && isJsonObject(record.displayToneByMaterial)
      ? record.displayToneByMaterial
      : {};
  return { original: readTone(stored.original), soft_matte: readTone(stored.soft_matte) };
}

export function storedMaterialStyle({ stored }: FieldReading): MaterialStyle {
  return isOneOf(MATERIAL_STYLES, stored.materialStyle) ? stored.materialStyle : "soft_matte";
}

/** The tone of the stored material style, which the shown tone fields follow. */
export function storedShownTone(reading: FieldReading): DisplayTone {
  return storedTonesByMaterial(reading)[storedMaterialStyle(reading)];
}

/** A stored "no rotation" counts only once the user has chosen it; older records saved it without a choice. */
export function autoRotationWasChosen({ stored }: FieldReading): boolean {
  return stored.autoRotatePreferenceSet === true && typeof stored.autoRotate === "boolean";
}

export function storedSingleBackdrop({ stored, catalogue }: FieldReading): string {
  return validateBackdrop(catalogue, stored.singleBackdropId, validateBackdrop(catalogue, stored.backdropId));
}

export function storedShowcaseBackdrop({ stored, catalogue }: FieldReading): string {
  return validateBackdrop(catalogue, stored.showcaseBackdropId, validateBackdrop(catalogue, stored.backdropId));
}

/** The background fields always follow the backdrop of the mode on show. */
export function storedBackground(reading: FieldReading): BackgroundFields {
  const showcase = reading.stored.displayMode === "showcase";
  const shownBackdropId = showcase ? storedShowcaseBackdrop(reading) : storedSingleBackdrop(reading);
  return backgroundFieldsOf(reading.catalogue, shownBackdropId);
}
