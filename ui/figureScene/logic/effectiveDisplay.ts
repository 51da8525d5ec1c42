// What the display window actually draws: the mode that applies and the configuration every
// figure is drawn with. The material choices of the settings override those of the figure.

import type { DisplayConfig } from "../../catalogue";
import type { DisplayMode, SettingsFields } from "../../state";
import { finiteNumber } from "./displayConfig";

const DEFAULT_ORIGINAL_ENV_INTENSITY = 1.6;
const DEFAULT_ORIGINAL_IOR = 1.3;
const DEFAULT_HIGHLIGHT_SOFTNESS = 0.76;

/** A showcase of one figure is drawn as the single view. */
export function effectiveDisplayMode(displayMode: string, showcasePetIds: readonly string[]): DisplayMode {
  return displayMode === "showcase" && showcasePetIds.length > 1 ? "showcase" : "single";
}

export type MaterialSettings = Pick<SettingsFields, "materialStyle" | "originalMaterialSettings" | "displayHighlightSoftness">;

/**
 * A copy of the figure's record (an empty one when it has none) with the finish, the highlight
 * softness and, for the "original" style, the environment intensity and index of refraction
 * taken from the settings.
 */
export function effectiveDisplayConfig(config: DisplayConfig | null | undefined, settings: MaterialSettings): DisplayConfig {
  const effective: DisplayConfig = { ...config, material_finish: settings.materialStyle };
  if (settings.materialStyle === "original") {
    const envIntensity = finiteNumber(settings.originalMaterialSettings.envIntensity) ?? DEFAULT_ORIGINAL_ENV_INTENSITY;
    const multiplier = finiteNumber(config?.material_original_env_multiplier) ?? 1;
    effective.material_env_intensity = envIntensity * multiplier;
    effective.material_ior = finiteNumber(settings.originalMaterialSettings.ior) ?? DEFAULT_ORIGINAL_IOR;
  }
  effective.material_highlight_softness = finiteNumber(settings.displayHighlightSoftness) ?? DEFAULT_HIGHLIGHT_SOFTNESS;
  return effective;
}
