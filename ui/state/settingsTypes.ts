// The types of the settings record's values; the record itself is the table in settingsFields.ts.

import type { SettingsFields } from "./settingsFields";

export type WindowPosition = "bottom-right" | "bottom-left" | "top-right" | "top-left" | "center";
export type MusicPlayMode = "repeat-one" | "sequential" | "shuffle";
export type DisplayEffectMode = "auto" | "stardust" | "soft-halo" | "floating-motes" | "moon-trail" | "display-glow";
export type DisplayEffectIntensity = "subtle" | "standard" | "prominent";
/** How often the display case may draw while only auto-rotation, the bob and the effects move. */
export type DisplayFrameBudget = "smooth" | "balanced" | "saver";
export type DisplayMode = "single" | "showcase";
export type ShowcaseLayoutId = "hero-steps" | "single-row" | "tiered-rows";
export type BackgroundMode = "transparent" | "solid" | "gradient";
export type MaterialStyle = "original" | "soft_matte";

export interface FigureOffset {
  x: number;
  z: number;
}

/** Radians: `x` tilts, `y` turns. */
export interface FigureRotation {
  x: number;
  y: number;
}

export interface DisplayTone {
  brightness: number;
  saturation: number;
  contrast: number;
  highlightSoftness: number;
}

export interface OriginalMaterialSettings {
  envIntensity: number;
  ior: number;
}

export interface SavedPreset {
  id: string;
  name: string;
  showcasePetIds: string[];
  showcaseLayoutId: string;
  showcaseBaseId: string;
  showcaseBackdropId: string;
}

/** Every saved field, with the type of its row in the settings table. */
export type { SettingsFields };

/** The fields an operation or a stored record changes; the others keep their values. */
export type SettingsPatch = Partial<SettingsFields>;

/** The record as saved: the fields, plus the launch-at-startup choice once it has been made. */
export type SettingsRecord = SettingsFields & { autoStart?: boolean };
