// Reading a stored settings record. Written by this and by earlier versions of the application,
// and edited by nobody else, the record is still taken field by field: a value of the wrong type
// is ignored, numbers are clamped and rounded, and the record is never rejected as a whole.
// The steps run in a fixed order because later ones use the results of earlier ones.

import { clamp, clampRound2, roundTo } from "./numbers";
import {
  DEFAULT_ORIGINAL_MATERIAL_SETTINGS,
  DEFAULT_TONE,
  DISPLAY_EFFECT_INTENSITIES,
  DISPLAY_FRAME_BUDGETS,
  DISPLAY_EFFECT_MODES,
  DISPLAY_MODES,
  DISPLAY_TONE_SETTINGS_VERSION,
  LAYOUT_STAGE_SCALES,
  LEGACY_STAGE_OFFSETS_Y,
  MATERIAL_STYLES,
  MAX_SAVED_PRESETS,
  MAX_SHOWCASE_FIGURES,
  MODEL_OFFSET_Y_DEFAULT,
  MUSIC_PLAY_MODES,
  ORIGINAL_ENV_INTENSITY_RANGE,
  ORIGINAL_IOR_RANGE,
  ORIGINAL_MATERIAL_SETTINGS_VERSION,
  SCALE_DEFAULT,
  SHOWCASE_FIGURE_OFFSET_RANGE,
  SHOWCASE_FIGURE_SCALE_RANGE,
  SHOWCASE_FIGURE_TILT_RANGE,
  SHOWCASE_LAYOUTS,
  SHOWCASE_SCALE_SETTINGS_VERSION,
  SHOWCASE_STAGE_SCALE_RANGE,
  SINGLE_STAGE_OFFSET_Y,
  STAGE_OFFSET_RANGE,
  TONE_RANGES,
  VOLUME_RANGE,
  WINDOW_POSITIONS,
  WINDOW_SIZE_RANGE,
} from "./settingsDefaults";
import {
  backgroundFieldsOf,
  knownShowcaseIds,
  layoutRule,
  showcaseBaseRule,
  toneFields,
  validateBackdrop,
  validateBase,
} from "./settingsRules";
import type {
  DisplayTone,
  FigureOffset,
  FigureRotation,
  MaterialStyle,
  OriginalMaterialSettings,
  SavedPreset,
  SettingsFields,
  SettingsPatch,
  ShowcaseLayoutId,
} from "./settingsTypes";
import type { Catalogue, DisplayFigure } from "../catalogue";
import { isFiniteNumber, isJsonObject, isOneOf, stringOr, type JsonObject } from "../shared/jsonValue";

/** The figure older versions stored as their default, replaced by today's default figure. */
const LEGACY_DEFAULT_FIGURE = { id: "tesso1", modelPath: "/models/tesso1/model.glb" };
/** Showcase lists older versions stored as their default. */
const LEGACY_DEFAULT_SHOWCASE = ["tesso1", "tesso2", "tesso4"];
const LEGACY_MUSIC = { volume: 0.18, playMode: "sequential" };

function sameList(a: readonly string[], b: readonly string[]): boolean {
  return a.length === b.length && a.every((id, index) => id === b[index]);
}

function storedCurrentPet(stored: unknown, catalogue: Catalogue): DisplayFigure {
  if (!isJsonObject(stored) || typeof stored.id !== "string") return catalogue.defaultFigure();
  if (stored.id === LEGACY_DEFAULT_FIGURE.id && stored.modelPath === LEGACY_DEFAULT_FIGURE.modelPath) {
    return catalogue.defaultFigure();
  }
  return catalogue.displayFigureById(stored.id) ?? catalogue.defaultFigure();
}

function storedShowcaseIds(stored: unknown[], catalogue: Catalogue): string[] {
  const ids = knownShowcaseIds(catalogue, stored);
  const tessoIds = catalogue.figures.filter((figure) => catalogue.seriesOfFigure(figure) === "tesso").map((figure) => figure.id);
  const olderDefault = sameList(ids, LEGACY_DEFAULT_SHOWCASE) || sameList(ids, tessoIds.slice(0, MAX_SHOWCASE_FIGURES));
  return olderDefault ? [...catalogue.defaultShowcaseFigureIds] : ids;
}

/** Keeps the entries of a per-figure map whose id names a figure and whose value `read` accepts. */
function perFigureMap<T>(stored: unknown, catalogue: Catalogue, read: (value: unknown) => T | undefined): Record<string, T> {
  const result: Record<string, T> = {};
  if (!isJsonObject(stored)) return result;
  for (const [id, value] of Object.entries(stored)) {
    if (!catalogue.isKnownFigure(id)) continue;
    const entry = read(value);
    if (entry !== undefined) result[id] = entry;
  }
  return result;
}

function readOffset(value: unknown): FigureOffset | undefined {
  if (!isJsonObject(value) || !isFiniteNumber(value.x) || !isFiniteNumber(value.z)) return undefined;
  return { x: clampRound2(value.x, SHOWCASE_FIGURE_OFFSET_RANGE), z: clampRound2(value.z, SHOWCASE_FIGURE_OFFSET_RANGE) };
}

function readRotation(value: unknown): FigureRotation | undefined {
  // Older versions stored only the turn, as a bare number.
  if (isFiniteNumber(value)) return { x: 0, y: roundTo(value, 3) };
  if (!isJsonObject(value) || !isFiniteNumber(value.x) || !isFiniteNumber(value.y)) return undefined;
  return { x: roundTo(clamp(value.x, SHOWCASE_FIGURE_TILT_RANGE), 3), y: roundTo(value.y, 3) };
}

function readFigureScale(value: unknown): number | undefined {
  return isFiniteNumber(value) ? clampRound2(value, SHOWCASE_FIGURE_SCALE_RANGE) : undefined;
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

function stageScales(record: JsonObject, layout: ShowcaseLayoutId): Record<ShowcaseLayoutId, number> {
  const scales = { ...LAYOUT_STAGE_SCALES };
  const stored = isJsonObject(record.showcaseStageScalesByLayout) ? record.showcaseStageScalesByLayout : {};
  for (const id of SHOWCASE_LAYOUTS) {
    const value = stored[id];
    if (isFiniteNumber(value)) scales[id] = clampRound2(value, SHOWCASE_STAGE_SCALE_RANGE);
  }
  // The single stage scale is trusted only from records that already kept one scale per layout.
  if (record.showcaseScaleSettingsVersion === SHOWCASE_SCALE_SETTINGS_VERSION && isFiniteNumber(record.showcaseStageScale)) {
    scales[layout] = clampRound2(record.showcaseStageScale, SHOWCASE_STAGE_SCALE_RANGE);
  }
  return scales;
}

function originalMaterialSettings(record: JsonObject): OriginalMaterialSettings {
  const stored = record.originalMaterialSettings;
  if (record.originalMaterialSettingsVersion !== ORIGINAL_MATERIAL_SETTINGS_VERSION || !isJsonObject(stored)) {
    return { ...DEFAULT_ORIGINAL_MATERIAL_SETTINGS };
  }
  return {
    envIntensity: isFiniteNumber(stored.envIntensity)
      ? clampRound2(stored.envIntensity, ORIGINAL_ENV_INTENSITY_RANGE)
      : DEFAULT_ORIGINAL_MATERIAL_SETTINGS.envIntensity,
    ior: isFiniteNumber(stored.ior) ? clampRound2(stored.ior, ORIGINAL_IOR_RANGE) : DEFAULT_ORIGINAL_MATERIAL_SETTINGS.ior,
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

function tonesByMaterial(record: JsonObject): Record<MaterialStyle, DisplayTone> {
  // Tones of earlier tone versions were tuned for a different colour pipeline: start afresh.
  const stored =
    record.displayToneSettingsVersion === DISPLAY_TONE_SETTINGS_VERSION && isJsonObject(record.displayToneByMaterial)
      ? record.displayToneByMaterial
      : {};
  return { original: readTone(stored.original), soft_matte: readTone(stored.soft_matte) };
}

/** The store fields a stored record sets; fields it does not name keep their current values. */
export function normalizeStoredSettings(stored: unknown, catalogue: Catalogue): SettingsPatch {
  if (!isJsonObject(stored)) return {};
  const r = stored;
  const patch: SettingsPatch = {};

  if (r.language === "zh" || r.language === "en") patch.language = r.language;
  patch.scale = SCALE_DEFAULT;
  patch.modelOffsetY = MODEL_OFFSET_Y_DEFAULT;

  const legacyWindowSize = isFiniteNumber(r.windowSize) ? r.windowSize : undefined;
  const singleWindowSize = isFiniteNumber(r.singleWindowSize) ? r.singleWindowSize : legacyWindowSize;
  const showcaseWindowSize = isFiniteNumber(r.showcaseWindowSize) ? r.showcaseWindowSize : legacyWindowSize;
  if (singleWindowSize !== undefined) {
    patch.singleWindowSize = clampRound2(singleWindowSize, WINDOW_SIZE_RANGE);
    patch.windowSize = patch.singleWindowSize;
  }
  if (showcaseWindowSize !== undefined) patch.showcaseWindowSize = clampRound2(showcaseWindowSize, WINDOW_SIZE_RANGE);

  if (isFiniteNumber(r.stageOffsetX)) patch.stageOffsetX = clampRound2(r.stageOffsetX, STAGE_OFFSET_RANGE);
  if (isFiniteNumber(r.stageOffsetY)) {
    const y = clampRound2(r.stageOffsetY, STAGE_OFFSET_RANGE);
    patch.stageOffsetY = LEGACY_STAGE_OFFSETS_Y.includes(y) ? SINGLE_STAGE_OFFSET_Y : y;
  }
  patch.stageOffsetMigrationVersion = isFiniteNumber(r.stageOffsetMigrationVersion) ? r.stageOffsetMigrationVersion : 0;

  if (isOneOf(WINDOW_POSITIONS, r.position)) patch.position = r.position;
  if (typeof r.soundEnabled === "boolean") patch.soundEnabled = r.soundEnabled;
  if (typeof r.backgroundMusicEnabled === "boolean") patch.backgroundMusicEnabled = r.backgroundMusicEnabled;
  if (isFiniteNumber(r.backgroundMusicTrackIndex) && Number.isInteger(r.backgroundMusicTrackIndex) && r.backgroundMusicTrackIndex >= 0) {
    patch.backgroundMusicTrackIndex = r.backgroundMusicTrackIndex;
  }
  if (typeof r.backgroundMusicTrackId === "string") patch.backgroundMusicTrackId = r.backgroundMusicTrackId;
  if (typeof r.displayEffectEnabled === "boolean") patch.displayEffectEnabled = r.displayEffectEnabled;
  if (isOneOf(DISPLAY_EFFECT_MODES, r.displayEffectMode)) patch.displayEffectMode = r.displayEffectMode;
  if (isOneOf(DISPLAY_EFFECT_INTENSITIES, r.displayEffectIntensity)) patch.displayEffectIntensity = r.displayEffectIntensity;
  if (isOneOf(DISPLAY_FRAME_BUDGETS, r.displayFrameBudget)) patch.displayFrameBudget = r.displayFrameBudget;
  if (typeof r.displayClickThrough === "boolean") patch.displayClickThrough = r.displayClickThrough;

  // Early versions played quietly and in sequence by default; today's default is full volume on repeat.
  if (r.backgroundMusicVolume === LEGACY_MUSIC.volume && r.backgroundMusicPlayMode === LEGACY_MUSIC.playMode) {
    patch.backgroundMusicVolume = 1;
    patch.backgroundMusicPlayMode = "repeat-one";
  } else {
    if (isFiniteNumber(r.backgroundMusicVolume)) patch.backgroundMusicVolume = clampRound2(r.backgroundMusicVolume, VOLUME_RANGE);
    if (isOneOf(MUSIC_PLAY_MODES, r.backgroundMusicPlayMode)) patch.backgroundMusicPlayMode = r.backgroundMusicPlayMode;
  }

  patch.currentPet = storedCurrentPet(r.currentPet, catalogue);
  patch.currentPetId = patch.currentPet.id;

  if (isOneOf(DISPLAY_MODES, r.displayMode)) patch.displayMode = r.displayMode;

  if (Array.isArray(r.showcasePetIds)) patch.showcasePetIds = storedShowcaseIds(r.showcasePetIds, catalogue);

  patch.showcaseFigureOffsets = perFigureMap(r.showcaseFigureOffsets, catalogue, readOffset);
  patch.showcaseFigureRotations = perFigureMap(r.showcaseFigureRotations, catalogue, readRotation);
  patch.showcaseFigureScales = perFigureMap(r.showcaseFigureScales, catalogue, readFigureScale);

  const showcaseCount = patch.showcasePetIds?.length || MAX_SHOWCASE_FIGURES;
  patch.showcaseLayoutId = layoutRule(r.showcaseLayoutId, showcaseCount);

  patch.showcaseStageScalesByLayout = stageScales(r, patch.showcaseLayoutId);
  patch.showcaseStageScale = patch.showcaseStageScalesByLayout[patch.showcaseLayoutId];
  patch.showcaseScaleSettingsVersion = SHOWCASE_SCALE_SETTINGS_VERSION;

  const storedBaseId = validateBase(catalogue, r.baseId, "");
  const storedBackdropId = validateBackdrop(catalogue, r.backdropId, "");
  if (storedBaseId !== "") patch.baseId = storedBaseId;
  if (storedBackdropId !== "") patch.backdropId = storedBackdropId;

  patch.singleBaseId = validateBase(catalogue, r.singleBaseId, validateBase(catalogue, r.baseId));
  patch.singleBackdropId = validateBackdrop(catalogue, r.singleBackdropId, validateBackdrop(catalogue, r.backdropId));
  patch.showcaseBaseId = showcaseBaseRule(catalogue, r.showcaseBaseId, showcaseBaseRule(catalogue, r.baseId));
  patch.showcaseBackdropId = validateBackdrop(catalogue, r.showcaseBackdropId, validateBackdrop(catalogue, r.backdropId));

  if (typeof r.displayBaseEnabled === "boolean") patch.displayBaseEnabled = r.displayBaseEnabled;
  if (typeof r.themeId === "string") patch.themeId = r.themeId;
  if (Array.isArray(r.savedPresets)) {
    patch.savedPresets = r.savedPresets
      .map(readPreset)
      .filter((preset): preset is SavedPreset => preset !== undefined)
      .slice(0, MAX_SAVED_PRESETS);
  }

  // A stored "no rotation" counts only once the user has chosen it; older records saved the flag
  // without a choice having been made.
  if (r.autoRotatePreferenceSet === true && typeof r.autoRotate === "boolean") {
    patch.autoRotate = r.autoRotate;
    patch.autoRotatePreferenceSet = true;
  } else {
    patch.autoRotate = true;
    patch.autoRotatePreferenceSet = false;
  }

  patch.materialStyle = isOneOf(MATERIAL_STYLES, r.materialStyle) ? r.materialStyle : "soft_matte";
  patch.originalMaterialSettings = originalMaterialSettings(r);
  patch.originalMaterialSettingsVersion = ORIGINAL_MATERIAL_SETTINGS_VERSION;

  patch.displayToneByMaterial = tonesByMaterial(r);
  Object.assign(patch, toneFields(patch.displayToneByMaterial[patch.materialStyle]));
  patch.displayToneSettingsVersion = DISPLAY_TONE_SETTINGS_VERSION;
  if (isFiniteNumber(r.viewResetNonce)) patch.viewResetNonce = r.viewResetNonce;

  // The background fields always follow the backdrop of the mode on show.
  const shownBackdropId = patch.displayMode === "showcase" ? patch.showcaseBackdropId : patch.singleBackdropId;
  const effectiveBackdropId = validateBackdrop(catalogue, shownBackdropId, validateBackdrop(catalogue, patch.backdropId));
  Object.assign(patch, backgroundFieldsOf(catalogue, effectiveBackdropId));

  return patch;
}

