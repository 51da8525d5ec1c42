// How big each showcase figure is drawn and how the arrangement follows the window size.

import { finiteNumber } from "../logic";

/** The window size factor at which the arrangement is drawn at its own size. */
const REFERENCE_WINDOW_SIZE = 1.1;
/** Every showcase figure is drawn as if its display_scale were this. */
const SHOWCASE_DISPLAY_SCALE = 1.1;
const SMALLEST_COMMON_SCALE = 0.04;

/** Scale of the whole arrangement: it grows with the window while the camera keeps 170 pixels per unit. */
export function arrangementScale(showcaseWindowSize: number): number {
  return showcaseWindowSize / REFERENCE_WINDOW_SIZE;
}

/** The figure scale all showcase figures share before their slot and own factors; crowded layouts shrink it. */
export function commonFigureScale(scale: number, layoutId: string, figureCount: number): number {
  const shrink = figureCount > 1 ? (layoutId === "tiered-rows" ? 0.84 : 0.92) : 1;
  return Math.max(scale * shrink, SMALLEST_COMMON_SCALE);
}

/** Cancels the figure's own display_scale (any positive finite value, unclamped). */
export function displayScaleCompensation(displayScale: unknown): number {
  const value = finiteNumber(displayScale);
  return value !== undefined && value > 0 ? SHOWCASE_DISPLAY_SCALE / value : 1;
}

export interface ShowcaseFigureScaleInputs {
  commonScale: number;
  slotScale: number;
  /** The figure's entry of showcaseFigureScales, when it has one. */
  ownScale: number | undefined;
  displayScale: unknown;
}

export function showcaseFigureScale({ commonScale, slotScale, ownScale, displayScale }: ShowcaseFigureScaleInputs): number {
  return commonScale * slotScale * (ownScale ?? 1) * displayScaleCompensation(displayScale);
}
