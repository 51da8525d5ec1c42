// The settings record: every user choice, saved whole and shared by both windows through the
// core. The field order of SettingsFields is the order in which the record is written.

import type { DisplayFigure } from "../catalogue";
import type { Language } from "../text";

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

export interface SettingsFields {
  language: Language;
  scale: number;
  /** Older single window size; always written as a copy of `singleWindowSize`. */
  windowSize: number;
  singleWindowSize: number;
  showcaseWindowSize: number;
  modelOffsetY: number;
  stageOffsetX: number;
  stageOffsetY: number;
  stageOffsetMigrationVersion: number;
  position: WindowPosition;
  soundEnabled: boolean;
  backgroundMusicEnabled: boolean;
  backgroundMusicTrackIndex: number;
  backgroundMusicTrackId: string;
  backgroundMusicVolume: number;
  backgroundMusicPlayMode: MusicPlayMode;
  displayEffectEnabled: boolean;
  displayEffectMode: DisplayEffectMode;
  displayEffectIntensity: DisplayEffectIntensity;
  displayFrameBudget: DisplayFrameBudget;
  /** Whether presses on the display case's bare parts reach what lies beneath it. */
  displayClickThrough: boolean;
  /** Always the id of `currentPet`. */
  currentPetId: string | null;
  currentPet: DisplayFigure;
  displayMode: DisplayMode;
  showcasePetIds: string[];
  showcaseFigureOffsets: Record<string, FigureOffset>;
  showcaseFigureRotations: Record<string, FigureRotation>;
  showcaseFigureScales: Record<string, number>;
  showcaseStageScale: number;
  showcaseStageScalesByLayout: Record<ShowcaseLayoutId, number>;
  showcaseScaleSettingsVersion: number;
  showcaseLayoutId: ShowcaseLayoutId;
  baseId: string;
  backdropId: string;
  singleBaseId: string;
  singleBackdropId: string;
  showcaseBaseId: string;
  showcaseBackdropId: string;
  displayBaseEnabled: boolean;
  themeId: string;
  savedPresets: SavedPreset[];
  backgroundMode: BackgroundMode;
  backgroundColor: string;
  backgroundGradientFrom: string;
  backgroundGradientTo: string;
  autoRotate: boolean;
  autoRotatePreferenceSet: boolean;
  materialStyle: MaterialStyle;
  originalMaterialSettings: OriginalMaterialSettings;
  originalMaterialSettingsVersion: number;
  displayToneByMaterial: Record<MaterialStyle, DisplayTone>;
  displayBrightness: number;
  displaySaturation: number;
  displayContrast: number;
  displayHighlightSoftness: number;
  displayToneSettingsVersion: number;
  /** Milliseconds timestamp of the last view reset. */
  viewResetNonce: number;
}

/** The fields an operation or a stored record changes; the others keep their values. */
export type SettingsPatch = Partial<SettingsFields>;

/** The record as saved: the fields, plus the launch-at-startup choice once it has been made. */
export interface SettingsRecord extends SettingsFields {
  autoStart?: boolean;
}
