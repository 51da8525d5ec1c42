// The figures the composer offers, catalogue first and then the user's own, each with the name in the
// interface language, its picture, and the emoji that stands in when there is no picture.

import { localizeFigure, type CatalogueFigure, type CustomFigureRecord } from "../../catalogue";
import type { Language } from "../../text";

/** Stands in for a figure without an emoji of its own, and for every custom figure. */
export const FIGURE_EMOJI_FALLBACK = "🧸";

export interface ComposerFigure {
  id: string;
  name: string;
  /** The catalogue's picture; custom figures have none here. */
  picture: string | undefined;
  emoji: string;
}

export function composerFigures(
  catalogueFigures: readonly CatalogueFigure[],
  customFigures: readonly CustomFigureRecord[],
  language: Language,
): ComposerFigure[] {
  return [
    ...catalogueFigures.map((figure) => ({
      id: figure.id,
      name: localizeFigure(figure, language).name,
      picture: figure.thumbnail_path,
      emoji: figure.thumbnail_emoji || FIGURE_EMOJI_FALLBACK,
    })),
    ...customFigures.map((record) => ({ id: record.id, name: record.name, picture: undefined, emoji: FIGURE_EMOJI_FALLBACK })),
  ];
}
