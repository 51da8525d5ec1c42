// The showcase composer's layout cards: the glyph picture each card draws, and whether a layout can
// stand the showcase's figures. The store's own layout rule decides the latter, so a card is offered
// exactly when choosing it would be kept.

import { layoutRule } from "../../state/settingsRules";
import type { ShowcaseLayoutId } from "../../state";

/** One text row per line, "○" per figure; the compact rows' upper row is set in by two spaces. */
export const LAYOUT_PREVIEWS: Readonly<Record<ShowcaseLayoutId, readonly string[]>> = {
  "hero-steps": ["○ ○ ○", "○ ○ ○"],
  "single-row": ["○ ○ ○"],
  "tiered-rows": ["  ○ ○ ○", "○ ○ ○"],
};

/** False when `layout` holds fewer figures than the showcase has (the single row takes at most four). */
export function layoutHolds(layout: ShowcaseLayoutId, figureCount: number): boolean {
  return layoutRule(layout, figureCount) === layout;
}
