// The catalogue of this document, built once from the compiled manifest (the same file the
// document serves at /models/manifest.json), and the catalogue's record types and helpers.

import manifest from "../../assets/models/manifest.json";
import { createCatalogue } from "./createCatalogue";

export const catalogue = createCatalogue(manifest);

export type { Catalogue, SeriesCount, SeriesGroup } from "./createCatalogue";
export { createCatalogue } from "./createCatalogue";
export { DEFAULT_FIGURE_ID, displayFigureFromCustomRecord } from "./displayFigure";
export { localizeAccessory, localizeBase, localizeFigure, localizeTheme } from "./localize";
export { SERIES_ORDER, seriesOfFigureId, type SeriesKey } from "./series";
export { thumbnailSrcSet } from "./thumbnailVariants";
export type * from "./types";
