// Colour arithmetic of the material passes. three.js keeps colours as linear RGB (hex values are
// converted on parsing and back on output), so luminance, blends and HSL offsets here all work
// on linear values.

import { Color } from "three";
import { displayConfigValues } from "./displayConfig";
import type { DisplayConfig } from "../../catalogue";

const WARM_WHITE = new Color("#fff0d8");

export function luminance(color: Color): number {
  return 0.2126 * color.r + 0.7152 * color.g + 0.0722 * color.b;
}

/** A new colour `amount` of the way from `color` toward `target`. */
export function blendToward(color: Color, target: Color | string, amount: number): Color {
  return color.clone().lerp(typeof target === "string" ? new Color(target) : target, amount);
}

/**
 * The figure's colour grading: a warm tint for colours that are not nearly black, then a
 * saturation and lightness offset that is gentler on dark colours, so shadows keep their depth
 * while light surfaces are lifted fully. Returns a new colour.
 */
export function gradeColor(color: Color, config: DisplayConfig | null | undefined): Color {
  const { warmth, saturation, brightness } = displayConfigValues(config);
  const graded = color.clone();
  if (warmth === 0 && saturation === 0 && brightness === 0) return graded;
  const l = luminance(color);
  if (warmth > 0 && l > 0.08) graded.lerp(WARM_WHITE, warmth);
  const lightnessFactor = l < 0.18 ? 0.2 : l > 0.62 ? 1 : 0.55;
  const saturationFactor = l < 0.18 ? 0.35 : 1;
  // offsetHSL works in the working colour space (linear) and clamps saturation and lightness to 0..1.
  return graded.offsetHSL(0, saturation * saturationFactor, brightness * lightnessFactor);
}
