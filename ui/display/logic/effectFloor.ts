// The floor the ambient effects' ring and glow lie on: the height the front figures stand at and
// the ellipse around them, in the stage's frame (where the effects are drawn). Both follow the
// stage geometry: every base's top face at BASE_TOP_Y, and in the showcase the layout's rows
// inside its container, which is raised and scaled with the window size.

import { showcaseCommonScale, showcaseContainer } from "./showcaseArrangement";
import { layoutSlot } from "./showcaseLayout";
import { BASE_TOP_Y, baseUnit, showcaseBaseScale } from "../../figureScene/logic";

export interface EffectFloor {
  /** Height of the floor. */
  y: number;
  /** Half-axes of the ellipse around the figures' feet, along x and along the depth. */
  halfWidth: number;
  halfDepth: number;
}

/**
 * Around the single figure: just outside its round base (radius 0.325) at the smallest intensity,
 * and at the largest still inside the window for a figure that fills the fit's height.
 */
const SINGLE_FLOOR_RADIUS = 0.38;

/** The floor's ellipse grown by `scale` (an intensity's ring and glow size). */
export function scaledFloor(floor: EffectFloor, scale: number): EffectFloor {
  return { y: floor.y, halfWidth: scale * floor.halfWidth, halfDepth: scale * floor.halfDepth };
}

/** Where the feet are: on the bases' top faces, or without bases wherever the figure offset moved them. */
function standingY(onBases: boolean, modelOffsetY: number): number {
  return BASE_TOP_Y + (onBases ? 0 : modelOffsetY);
}

export function singleEffectFloor(onBase: boolean, modelOffsetY: number): EffectFloor {
  return { y: standingY(onBase, modelOffsetY), halfWidth: SINGLE_FLOOR_RADIUS, halfDepth: SINGLE_FLOOR_RADIUS };
}

export interface ShowcaseFloorInputs {
  layoutId: string;
  /** Figures the arrangement draws; none draws the current figure alone, as the single view does. */
  figureCount: number;
  windowSize: number;
  /** The settings' figure scale. */
  scale: number;
  onBases: boolean;
  modelOffsetY: number;
}

/**
 * The floor of the lowest row (the front row of two-row layouts; the back row stands higher on
 * screen, not further away). The ellipse reaches the outer edge of the outermost figures' round
 * bases, whether drawn or not, and twice a base's radius in depth, so the ring passes in front of
 * the front row's feet and behind them.
 */
export function showcaseEffectFloor({ layoutId, figureCount, windowSize, scale, onBases, modelOffsetY }: ShowcaseFloorInputs): EffectFloor {
  if (figureCount === 0) return singleEffectFloor(false, modelOffsetY);
  const container = showcaseContainer(layoutId, windowSize);
  const commonScale = showcaseCommonScale(scale, layoutId, figureCount);
  let lowest = Infinity;
  let reach = 0;
  let footRadius = 0;
  for (let i = 0; i < figureCount; i += 1) {
    const slot = layoutSlot(layoutId, i, figureCount);
    // The classic round base's bottom radius (0.5 u at a radius multiplier of 1).
    const radius = 0.5 * baseUnit(showcaseBaseScale(commonScale * slot.scale, "classic-round"));
    lowest = Math.min(lowest, slot.y);
    reach = Math.max(reach, Math.abs(slot.x) + radius);
    footRadius = Math.max(footRadius, radius);
  }
  return {
    y: container.y + container.scale * (lowest + standingY(onBases, modelOffsetY)),
    halfWidth: container.scale * reach,
    halfDepth: container.scale * 2 * footRadius,
  };
}
