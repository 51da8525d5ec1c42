import { describe, expect, it } from "vitest";
import { PREVIEW_FLOOR_Y, previewFigurePlacement, previewFitKey } from "./previewStage";
import type { DisplayConfig } from "../../../catalogue";
import { baseUnit, classicRoundBaseSize, SINGLE_VIEW_BASE_SCALE } from "../../../figureScene/logic";

const URL = "http://asset.localhost:4100/staging%2Fmodel.glb?token=t";
const DEFAULTS: DisplayConfig = {
  display_scale: 1,
  base_radius: 1,
  horizontal_offset_x: 0,
  vertical_offset: 0,
  depth_offset_z: 0,
  default_rotation_y: 0,
};

describe("previewFitKey", () => {
  it.each<[string, DisplayConfig]>([
    ["an empty configuration", {}],
    ["text where numbers belong", { display_scale: "2" as unknown as number, vertical_offset: "0.4" as unknown as number }],
    ["numbers that are not finite", { base_radius: Number.NaN, default_rotation_y: Number.POSITIVE_INFINITY }],
    ["material fields, which do not move or size the figure", { material_finish: "soft_matte", material_warmth: 0.3 }],
  ])("%s fits as the defaults do", (_case, config) => {
    expect(previewFitKey(URL, config)).toBe(previewFitKey(URL, DEFAULTS));
  });

  it.each(Object.keys(DEFAULTS))("a new %s restarts the fit", (field) => {
    expect(previewFitKey(URL, { ...DEFAULTS, [field]: 0.5 })).not.toBe(previewFitKey(URL, DEFAULTS));
  });

  it("another file restarts the fit", () => {
    expect(previewFitKey(`${URL}2`, DEFAULTS)).not.toBe(previewFitKey(URL, DEFAULTS));
  });
});

describe("previewFigurePlacement", () => {
  it.each<[string, DisplayConfig, [number, number, number], number]>([
    ["feet just above the base's top face", {}, [0, -0.408, 0], 0],
    ["moved and turned by the configuration", { horizontal_offset_x: 0.3, vertical_offset: 0.2, depth_offset_z: -0.1, default_rotation_y: 1.2 }, [0.3, -0.208, -0.1], 1.2],
    ["offsets held to the display's range", { horizontal_offset_x: -4, vertical_offset: 3 }, [-1, 0.592, 0], 0],
  ])("%s", (_case, config, position, rotationY) => {
    const placement = previewFigurePlacement(config);
    placement.position.forEach((value, axis) => expect(value).toBeCloseTo(position[axis]!, 9));
    expect(placement.rotationY).toBe(rotationY);
  });
});

describe("PREVIEW_FLOOR_Y", () => {
  it.each([0.55, 1, 2.4])("is the round base's bottom face at radius multiplier %s", (multiplier) => {
    const base = classicRoundBaseSize(baseUnit(SINGLE_VIEW_BASE_SCALE), multiplier);
    expect(base.bodyY - base.height / 2).toBeCloseTo(PREVIEW_FLOOR_Y, 9);
  });
});
