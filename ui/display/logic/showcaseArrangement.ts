// Sizes and places of the showcase figures. The arrangement grows with the window size factor
// while the camera keeps its 170 pixels per unit, and every figure comes out the same size
// whatever its single-view size, because its `display_scale` is divided out again.

import type { DisplayConfig, DisplayFigure } from "../../catalogue";
import type { SettingsFields } from "../../state";
import type { ShowcaseSlot } from "./showcaseLayout";
import { finiteNumber } from "../../figureScene/logic";

/** The window size factor at which the arrangement is drawn at its own size. */
const REFERENCE_WINDOW_SIZE = 1.1;
/** Every showcase figure is drawn as if its `display_scale` were this. */
const SHOWCASE_DISPLAY_SCALE = 1.1;
const MIN_COMMON_SCALE = 0.04;

export function showcaseContainer(layoutId: string, windowSize: number): { y: number; scale: number } {
  return { y: layoutId === "tiered-rows" ? 0.14 : 0, scale: windowSize / REFERENCE_WINDOW_SIZE };
}

/** The settings' figure scale, reduced when several figures share the stage (most in two tiers). */
export function showcaseCommonScale(scale: number, layoutId: string, figureCount: number): number {
  const k = figureCount > 1 ? (layoutId === "tiered-rows" ? 0.84 : 0.92) : 1;
  return Math.max(scale * k, MIN_COMMON_SCALE);
}

/** 1.1 / `display_scale` (unclamped) when that is a positive finite number, else 1. */
export function displayScaleCompensation(config: DisplayConfig | null | undefined): number {
  const displayScale = finiteNumber(config?.display_scale);
  return displayScale !== undefined && displayScale > 0 ? SHOWCASE_DISPLAY_SCALE / displayScale : 1;
}

export type ShowcaseFigureAdjustments = Pick<SettingsFields, "showcaseFigureOffsets" | "showcaseFigureRotations" | "showcaseFigureScales">;

export interface ShowcaseFigurePlacement {
  position: [x: number, y: number, z: number];
  rotation: [x: number, y: number, z: number];
  /** The figure group's scale; the base derives its own from it. */
  figureScale: number;
}

/** The slot moved, turned and scaled by the user's adjustments of this figure. */
export function placeShowcaseFigure(
  slot: ShowcaseSlot,
  commonScale: number,
  figure: Pick<DisplayFigure, "id" | "displayConfig">,
  adjustments: ShowcaseFigureAdjustments,
): ShowcaseFigurePlacement {
  const offset = adjustments.showcaseFigureOffsets[figure.id] ?? { x: 0, z: 0 };
  const turn = adjustments.showcaseFigureRotations[figure.id] ?? { x: 0, y: 0 };
  const ownScale = adjustments.showcaseFigureScales[figure.id] ?? 1;
  return {
    position: [slot.x + offset.x, slot.y, slot.z + offset.z],
    rotation: [turn.x, slot.rotationY + turn.y, 0],
    figureScale: commonScale * slot.scale * ownScale * displayScaleCompensation(figure.displayConfig),
  };
}
