// The numbers and colours of the figure material passes. The scene builds the new material;
// these rules decide its colour and its physically based values from the source material and
// the figure's effective display configuration.

import { Color } from "three";
import { blendToward, gradeColor, luminance } from "./colorGrade";
import { displayConfigValues } from "./displayConfig";
import type { DisplayConfig } from "../../catalogue";

export const FINISH_NUMBER_KEYS = [
  "roughness",
  "metalness",
  "envMapIntensity",
  "specularIntensity",
  "clearcoat",
  "clearcoatRoughness",
  "sheen",
] as const;

export type FinishNumberKey = (typeof FINISH_NUMBER_KEYS)[number];

/** The physically based values a material has; a key is present only when the material has it as a number. */
export type FinishNumbers = Partial<Record<FinishNumberKey, number>>;

export type FinishKind = "soft_matte" | "original" | "other";

export interface FinishSource {
  /** The material's colour, or null when it has none. */
  color: Color | null;
  numbers: FinishNumbers;
}

export interface FinishResult {
  /** "lambert": a new diffuse-only material; "copy": a copy of the source with the new values. */
  material: "lambert" | "copy";
  /** The new colour; null when the source has none and the finish keeps it that way. */
  color: Color | null;
  /** Values to assign to the new material; a lambert material takes none. */
  numbers: FinishNumbers;
}

const SOFT_MATTE_FALLBACK = "#f2eee8";

export function readFinishNumbers(material: object): FinishNumbers {
  const numbers: FinishNumbers = {};
  for (const key of FINISH_NUMBER_KEYS) {
    const value: unknown = (material as Record<string, unknown>)[key];
    if (typeof value === "number") numbers[key] = value;
  }
  return numbers;
}

export function finishKindOf(config: DisplayConfig | null | undefined): FinishKind {
  const finish = config?.material_finish;
  return finish === "soft_matte" || finish === "original" ? finish : "other";
}

/** Applies `change` to each value the material has, leaving absent keys absent. */
function mapPresent(numbers: FinishNumbers, change: { [key in FinishNumberKey]?: (value: number) => number }): FinishNumbers {
  const result: FinishNumbers = { ...numbers };
  for (const key of FINISH_NUMBER_KEYS) {
    const value = result[key];
    const rule = change[key];
    if (value !== undefined && rule !== undefined) result[key] = rule(value);
  }
  return result;
}

/** Suppresses highlights by `softness` (clamped to 0..1): rougher, less metallic, less reflective. */
export function softenHighlights(numbers: FinishNumbers, softness: number): FinishNumbers {
  const a = Math.min(1, Math.max(0, softness));
  if (a <= 0) return { ...numbers };
  return mapPresent(numbers, {
    roughness: (r) => Math.max(r, r + (0.94 - r) * a),
    metalness: (m) => m * (1 - 0.9 * a),
    envMapIntensity: (e) => e * (1 - 0.86 * a),
    specularIntensity: (s) => s * (1 - 0.75 * a),
    clearcoat: (c) => c * (1 - 0.9 * a),
    clearcoatRoughness: (c) => Math.max(c, 0.65 * a),
    sheen: (s) => s * (1 - 0.75 * a),
  });
}

/** The last step of the "original" finish: whatever the model asks for, no glossy or metallic surface. */
export function forceMatte(numbers: FinishNumbers): FinishNumbers {
  return mapPresent(numbers, {
    roughness: (r) => Math.max(r, 0.96),
    metalness: () => 0,
    envMapIntensity: (e) => Math.min(e, 0.1),
    specularIntensity: (s) => Math.min(s, 0.08),
    clearcoat: () => 0,
    clearcoatRoughness: () => 1,
    sheen: () => 0,
  });
}

/**
 * The base colour of the soft matte finish: light colours are lifted toward white, mid tones
 * toward a warm off-white (greens toward a sage), and dark colours pulled slightly toward a soft
 * black, so the figure reads as painted resin rather than plastic.
 */
export function softMatteColor(source: Color | null): Color {
  const color = source ?? new Color(SOFT_MATTE_FALLBACK);
  const l = luminance(color);
  if (l > 0.62) return blendToward(color, "#ffffff", 0.34);
  if (l > 0.45) return blendToward(color, "#fbf8f1", 0.12);
  if (l > 0.12) {
    const greenish = color.g > 1.04 * color.r && color.g > 0.9 * color.b;
    return blendToward(color, greenish ? "#d8e0cf" : "#f0eadf", 0.06);
  }
  return blendToward(color, "#181818", 0.1);
}

/** The new material's colour and values for the configuration's finish (the effective configuration). */
export function materialFinishParameters(source: FinishSource, config: DisplayConfig | null | undefined): FinishResult {
  const values = displayConfigValues(config);
  const kind = finishKindOf(config);
  const graded = (color: Color | null) => (color === null ? null : gradeColor(color, config));

  if (kind === "soft_matte") {
    return { material: "lambert", color: gradeColor(softMatteColor(source.color), config), numbers: {} };
  }
  if (kind === "original") {
    const limited = mapPresent(source.numbers, {
      roughness: (r) => Math.max(r, values.roughness),
      metalness: (m) => Math.min(m, values.metalness),
      envMapIntensity: (e) => Math.min(e, values.envIntensity),
    });
    return { material: "copy", color: graded(source.color), numbers: forceMatte(softenHighlights(limited, values.highlightSoftness)) };
  }
  const replaced = mapPresent(source.numbers, {
    roughness: () => values.roughness,
    metalness: () => values.metalness,
    envMapIntensity: () => values.envIntensity,
  });
  return { material: "copy", color: graded(source.color), numbers: softenHighlights(replaced, values.highlightSoftness) };
}
