import { describe, expect, it } from "vitest";
import type { DisplayConfig } from "../../catalogue";
import { displayConfigValues, preparationKey } from "./displayConfig";

/** A record as read from a file, where a field may hold any JSON value. */
function stored(record: Record<string, unknown>): DisplayConfig {
  return record as DisplayConfig;
}

describe("displayConfigValues", () => {
  it("an empty or missing record gives every default", () => {
    const defaults = {
      displayScale: 1,
      horizontalOffsetX: 0,
      verticalOffset: 0,
      depthOffsetZ: 0,
      baseRadius: 1,
      defaultRotationY: 0,
      warmth: 0,
      saturation: 0.02,
      brightness: 0.13,
      roughness: 0.92,
      metalness: 0,
      envIntensity: 0.28,
      highlightSoftness: 0,
      originalEnvMultiplier: 1,
    };
    expect(displayConfigValues({})).toEqual(defaults);
    expect(displayConfigValues(null)).toEqual(defaults);
  });

  it.each<[string, DisplayConfig, Partial<ReturnType<typeof displayConfigValues>>]>([
    ["display_scale above the range", { display_scale: 9 }, { displayScale: 2.5 }],
    ["display_scale below the range", { display_scale: 0.1 }, { displayScale: 0.35 }],
    ["display_scale as text counts as absent", stored({ display_scale: "1.2" }), { displayScale: 1 }],
    ["display_scale not finite counts as absent", { display_scale: Number.POSITIVE_INFINITY }, { displayScale: 1 }],
    ["vertical_offset below the range", { vertical_offset: -3 }, { verticalOffset: -1 }],
    ["base_radius at both ends", { base_radius: 0.2 }, { baseRadius: 0.55 }],
    ["base_radius above", { base_radius: 3 }, { baseRadius: 2.4 }],
    ["default_rotation_y is not clamped", { default_rotation_y: 7 }, { defaultRotationY: 7 }],
    ["negative warmth", { material_warmth: -1 }, { warmth: 0 }],
    ["roughness below the range", { material_roughness: 0 }, { roughness: 0.18 }],
    ["the original multiplier is not clamped", { material_original_env_multiplier: 0.58 }, { originalEnvMultiplier: 0.58 }],
  ])("%s", (_case, config, expected) => {
    expect(displayConfigValues(config)).toMatchObject(expected);
  });

  it("leaves the record itself unchanged", () => {
    const config: DisplayConfig = { display_scale: 9 };
    displayConfigValues(config);
    expect(config).toEqual({ display_scale: 9 });
  });
});

describe("preparationKey", () => {
  const base: DisplayConfig = { display_scale: 1.1, material_warmth: 0.1, horizontal_offset_x: 0.2 };
  it.each<[string, DisplayConfig, boolean]>([
    ["moving the figure", { ...base, horizontal_offset_x: 0.5 }, false],
    ["a new base radius", { ...base, base_radius: 2 }, false],
    ["a new initial yaw", { ...base, default_rotation_y: 1 }, false],
    ["the same fields in another order", { material_warmth: 0.1, horizontal_offset_x: 0.2, display_scale: 1.1 }, false],
    ["warmer materials", { ...base, material_warmth: 0.2 }, true],
    ["another size", { ...base, display_scale: 1.2 }, true],
    ["a new finish", { ...base, material_finish: "original" }, true],
  ])("%s rebuilds: %s", (_case, changed, rebuilds) => {
    expect(preparationKey(changed) !== preparationKey(base)).toBe(rebuilds);
  });
});
