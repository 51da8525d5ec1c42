// How the preview stages the imported figure: on the single view's round base, placed by the
// working configuration as the display places it, and fitted afresh whenever the file or any
// number that moves or sizes it changes.

import type { DisplayConfig } from "../../../catalogue";
import {
  BASE_TOP_Y,
  baseUnit,
  classicRoundBaseSize,
  displayConfigValues,
  finiteNumber,
  SINGLE_VIEW_BASE_SCALE,
  STANDING_CLEARANCE,
} from "../../../figureScene/logic";

/** The figure group's scale: the single view's figure scale at its default size. */
const FIGURE_SCALE = 0.17;

/** The fields that restart the fit, each with the value a missing one stands for. */
const FIT_FIELDS = [
  ["display_scale", 1],
  ["base_radius", 1],
  ["horizontal_offset_x", 0],
  ["vertical_offset", 0],
  ["depth_offset_z", 0],
  ["default_rotation_y", 0],
] as const;

export function previewFitKey(modelUrl: string, config: DisplayConfig): string {
  return JSON.stringify([modelUrl, ...FIT_FIELDS.map(([key, fallback]) => finiteNumber(config[key]) ?? fallback)]);
}

export interface FigurePlacement {
  position: [x: number, y: number, z: number];
  rotationY: number;
  scale: number;
}

/** The figure stands just above the base's top face, moved and turned by its configuration. */
export function previewFigurePlacement(config: DisplayConfig): FigurePlacement {
  const { horizontalOffsetX, verticalOffset, depthOffsetZ, defaultRotationY } = displayConfigValues(config);
  return {
    position: [horizontalOffsetX, verticalOffset + BASE_TOP_Y + STANDING_CLEARANCE, depthOffsetZ],
    rotationY: defaultRotationY,
    scale: FIGURE_SCALE,
  };
}

/** The height of the floor the base stands on (its bottom face); its height does not depend on the radius. */
export const PREVIEW_FLOOR_Y = BASE_TOP_Y - classicRoundBaseSize(baseUnit(SINGLE_VIEW_BASE_SCALE), 1).height;
