// Accepted values, ranges and shared defaults of the settings record.

import type { NumberRange } from "./numbers";
import type {
  DisplayEffectIntensity,
  DisplayEffectMode,
  DisplayFrameBudget,
  DisplayMode,
  DisplayTone,
  MaterialStyle,
  MusicPlayMode,
  OriginalMaterialSettings,
  ShowcaseLayoutId,
  WindowPosition,
} from "./settingsTypes";

export const WINDOW_SIZE_RANGE: NumberRange = [0.5, 2];
export const STAGE_OFFSET_RANGE: NumberRange = [-1.2, 1.2];
export const SHOWCASE_FIGURE_OFFSET_RANGE: NumberRange = [-1.35, 1.35];
export const SHOWCASE_FIGURE_SCALE_RANGE: NumberRange = [0.55, 1.8];
export const SHOWCASE_STAGE_SCALE_RANGE: NumberRange = [0.75, 1.8];
export const SHOWCASE_FIGURE_TILT_RANGE: NumberRange = [-0.85, 0.85];
export const VOLUME_RANGE: NumberRange = [0, 1];
export const ORIGINAL_ENV_INTENSITY_RANGE: NumberRange = [0, 2.5];
export const ORIGINAL_IOR_RANGE: NumberRange = [1, 2.33];
export const TONE_RANGES: Readonly<Record<keyof DisplayTone, NumberRange>> = {
  brightness: [0.75, 1.35],
  saturation: [0.65, 1.55],
  contrast: [0.8, 1.3],
  highlightSoftness: [0, 1],
};

export const MAX_SHOWCASE_FIGURES = 6;
export const MAX_SAVED_PRESETS = 20;
/** "single-row" holds at most this many figures; more switch it to "tiered-rows". */
export const SINGLE_ROW_MAX_FIGURES = 4;

export const SCALE_DEFAULT = 0.17;
export const MODEL_OFFSET_Y_DEFAULT = 0;
export const SINGLE_WINDOW_SIZE_DEFAULT = 1.1;
export const SHOWCASE_WINDOW_SIZE_DEFAULT = 1.2;
export const SINGLE_STAGE_OFFSET_Y = 0.12;
export const SHOWCASE_STAGE_OFFSET_Y = 0.04;
/** Single-mode offsets written by earlier versions; read back as the current default. */
export const LEGACY_STAGE_OFFSETS_Y: readonly number[] = [0.14, 0.17, 0.2, 0.28];
export const SHOWCASE_SCALE_SETTINGS_VERSION = 7;
export const ORIGINAL_MATERIAL_SETTINGS_VERSION = 1;
export const DISPLAY_TONE_SETTINGS_VERSION = 8;

export const WINDOW_POSITIONS: readonly WindowPosition[] = ["bottom-right", "bottom-left", "top-right", "top-left", "center"];
export const MUSIC_PLAY_MODES: readonly MusicPlayMode[] = ["repeat-one", "sequential", "shuffle"];
export const DISPLAY_EFFECT_MODES: readonly DisplayEffectMode[] = [
  "auto",
  "stardust",
  "soft-halo",
  "floating-motes",
  "moon-trail",
  "display-glow",
];
export const DISPLAY_EFFECT_INTENSITIES: readonly DisplayEffectIntensity[] = ["subtle", "standard", "prominent"];
export const DISPLAY_FRAME_BUDGETS: readonly DisplayFrameBudget[] = ["smooth", "balanced", "saver"];
export const DISPLAY_MODES: readonly DisplayMode[] = ["single", "showcase"];
export const SHOWCASE_LAYOUTS: readonly ShowcaseLayoutId[] = ["hero-steps", "single-row", "tiered-rows"];
export const MATERIAL_STYLES: readonly MaterialStyle[] = ["original", "soft_matte"];

export const LAYOUT_STAGE_SCALES: Readonly<Record<ShowcaseLayoutId, number>> = {
  "hero-steps": 1.04,
  "single-row": 1,
  "tiered-rows": 1.04,
};

export const DEFAULT_TONE: Readonly<DisplayTone> = {
  brightness: 1.21,
  saturation: 1.32,
  contrast: 1.17,
  highlightSoftness: 0.76,
};

export const DEFAULT_ORIGINAL_MATERIAL_SETTINGS: Readonly<OriginalMaterialSettings> = { envIntensity: 1.6, ior: 1.3 };

export const DEFAULT_BACKGROUND_COLOR = "#1a1a2e";
export const DEFAULT_BACKGROUND_GRADIENT_FROM = "#0a0a1a";
export const DEFAULT_BACKGROUND_GRADIENT_TO = "#1a1a3e";

/** Preset names left blank become this text followed by the preset's ordinal. */
export const BLANK_PRESET_NAME_PREFIX = "预设 ";
