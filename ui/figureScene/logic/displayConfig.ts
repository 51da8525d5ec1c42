// Reading a figure's display configuration: every numeric field has a default and most have a
// range. A field counts only when it holds a finite number ("1.2" as text is absent). Values
// are clamped where they are used and never written back into the record.

import type { DisplayConfig } from "../../catalogue";

interface NumericField {
  key: keyof DisplayConfig & string;
  fallback: number;
  range?: readonly [min: number, max: number];
}

const FIELDS = {
  displayScale: { key: "display_scale", fallback: 1, range: [0.35, 2.5] },
  horizontalOffsetX: { key: "horizontal_offset_x", fallback: 0, range: [-1, 1] },
  verticalOffset: { key: "vertical_offset", fallback: 0, range: [-1, 1] },
  depthOffsetZ: { key: "depth_offset_z", fallback: 0, range: [-1, 1] },
  baseRadius: { key: "base_radius", fallback: 1, range: [0.55, 2.4] },
  defaultRotationY: { key: "default_rotation_y", fallback: 0 },
  warmth: { key: "material_warmth", fallback: 0, range: [0, 0.35] },
  saturation: { key: "material_saturation", fallback: 0.02, range: [-0.2, 0.3] },
  brightness: { key: "material_brightness", fallback: 0.13, range: [-0.1, 0.2] },
  roughness: { key: "material_roughness", fallback: 0.92, range: [0.18, 0.95] },
  metalness: { key: "material_metalness", fallback: 0, range: [0, 0.35] },
  envIntensity: { key: "material_env_intensity", fallback: 0.28, range: [0, 2.5] },
  highlightSoftness: { key: "material_highlight_softness", fallback: 0, range: [0, 1] },
  originalEnvMultiplier: { key: "material_original_env_multiplier", fallback: 1 },
} as const satisfies Record<string, NumericField>;

/** The numbers of a display configuration with defaults filled in and ranges applied. */
export type DisplayConfigValues = { readonly [name in keyof typeof FIELDS]: number };

/** The value itself when it is a finite number, else undefined. */
export function finiteNumber(value: unknown): number | undefined {
  return typeof value === "number" && Number.isFinite(value) ? value : undefined;
}

function readField(config: DisplayConfig | null | undefined, field: NumericField): number {
  const value = finiteNumber(config?.[field.key]) ?? field.fallback;
  return field.range === undefined ? value : Math.min(field.range[1], Math.max(field.range[0], value));
}

export function displayConfigValues(config: DisplayConfig | null | undefined): DisplayConfigValues {
  const values: Partial<Record<keyof typeof FIELDS, number>> = {};
  for (const [name, field] of Object.entries(FIELDS) as [keyof typeof FIELDS, NumericField][]) {
    values[name] = readField(config, field);
  }
  return values as DisplayConfigValues;
}

/**
 * Changes exactly when a prepared model has to be built again: its size (`display_scale`) or
 * any material field. Offsets, base radius and initial yaw are applied while placing and do
 * not count.
 */
export function preparationKey(config: DisplayConfig | null | undefined): string {
  const relevant = Object.entries(config ?? {})
    .filter(([key]) => key === "display_scale" || key.startsWith("material_"))
    .sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0));
  return JSON.stringify(relevant);
}
