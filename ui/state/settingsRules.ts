// Validation rules shared by the store's operations and the reading of a stored record.

import { clampRound2 } from "./numbers";
import {
  DEFAULT_BACKGROUND_COLOR,
  DEFAULT_BACKGROUND_GRADIENT_FROM,
  DEFAULT_BACKGROUND_GRADIENT_TO,
  LAYOUT_STAGE_SCALES,
  MAX_SHOWCASE_FIGURES,
  SHOWCASE_LAYOUTS,
  SHOWCASE_STAGE_SCALE_RANGE,
  SINGLE_ROW_MAX_FIGURES,
} from "./settingsDefaults";
import type { BackgroundMode, DisplayTone, SettingsFields, SettingsPatch, ShowcaseLayoutId } from "./settingsTypes";
import type { Catalogue } from "../catalogue";
import { isOneOf } from "../shared/jsonValue";

/** Stands made for one figure; never stored as the showcase base. */
const SINGLE_FIGURE_STANDS: readonly string[] = ["classic-round", "acrylic-disk", "wooden-stage"];

/** The settings field that shows each member of the current style's display tone. */
export const TONE_FIELDS = {
  brightness: "displayBrightness",
  saturation: "displaySaturation",
  contrast: "displayContrast",
  highlightSoftness: "displayHighlightSoftness",
} as const satisfies Record<keyof DisplayTone, keyof SettingsFields>;

/** The shown tone fields for `tone`. */
export function toneFields(tone: DisplayTone): SettingsPatch {
  return {
    [TONE_FIELDS.brightness]: tone.brightness,
    [TONE_FIELDS.saturation]: tone.saturation,
    [TONE_FIELDS.contrast]: tone.contrast,
    [TONE_FIELDS.highlightSoftness]: tone.highlightSoftness,
  };
}

export function validateBase(catalogue: Catalogue, id: unknown, fallback = "classic-round"): string {
  return typeof id === "string" && catalogue.isKnownBase(id) ? id : fallback;
}

export function validateBackdrop(catalogue: Catalogue, id: unknown, fallback = "transparent"): string {
  return typeof id === "string" && catalogue.isKnownBackdrop(id) ? id : fallback;
}

export function showcaseBaseRule(catalogue: Catalogue, id: unknown, fallback = "mixed-rounds"): string {
  if (typeof id !== "string" || id === "" || SINGLE_FIGURE_STANDS.includes(id)) return fallback;
  return validateBase(catalogue, id, fallback);
}

/** The layout to use for `figureCount` figures; "series-wall" is an older name of "tiered-rows". */
export function layoutRule(layout: unknown, figureCount: number): ShowcaseLayoutId {
  const known: ShowcaseLayoutId =
    layout === "series-wall" ? "tiered-rows" : isOneOf(SHOWCASE_LAYOUTS, layout) ? layout : "hero-steps";
  return known === "single-row" && figureCount > SINGLE_ROW_MAX_FIGURES ? "tiered-rows" : known;
}

/** The layout's remembered stage scale, else its default, clamped and rounded. */
export function stageScaleForLayout(
  byLayout: Readonly<Partial<Record<ShowcaseLayoutId, number>>>,
  layout: ShowcaseLayoutId,
): number {
  return clampRound2(byLayout[layout] ?? LAYOUT_STAGE_SCALES[layout], SHOWCASE_STAGE_SCALE_RANGE);
}

export interface BackgroundFields {
  backdropId: string;
  backgroundMode: BackgroundMode;
  backgroundColor: string;
  backgroundGradientFrom: string;
  backgroundGradientTo: string;
}

/** The record's background fields for a backdrop; unknown ids give the transparent backdrop. */
export function backgroundFieldsOf(catalogue: Catalogue, backdropId: string): BackgroundFields {
  const backdrop = catalogue.backdropById(backdropId);
  return {
    backdropId: backdrop.id,
    backgroundMode: backdrop.mode,
    backgroundColor: backdrop.color ?? DEFAULT_BACKGROUND_COLOR,
    backgroundGradientFrom: backdrop.gradientFrom ?? DEFAULT_BACKGROUND_GRADIENT_FROM,
    backgroundGradientTo: backdrop.gradientTo ?? DEFAULT_BACKGROUND_GRADIENT_TO,
  };
}

/** Ids naming a figure (catalogue or custom), first six, in the given order. */
export function knownShowcaseIds(catalogue: Catalogue, ids: readonly unknown[]): string[] {
  return ids
    .filter((id): id is string => typeof id === "string" && catalogue.isKnownFigure(id))
    .slice(0, MAX_SHOWCASE_FIGURES);
}
