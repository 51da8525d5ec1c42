// The three ways a DisplayFigure is built: from a catalogue figure for the figure list, from a
// catalogue id picked by a theme or the random arrangement, and from a custom figure record.

import type { CatalogueFigure, CustomFigureRecord, DisplayFigure } from "./types";

export const DEFAULT_FIGURE_ID = "tiny-orbit-moon-napper";
export const DEFAULT_FIGURE_NAME = "月眠小宇航";
export const DEFAULT_FIGURE_MODEL_PATH = "/models/tiny-orbit-moon-napper/model.glb";
export const CUSTOM_FIGURE_RARITY = "LOCAL";

function withDescription(description: string | null | undefined): { description?: string } {
  return description ? { description } : {};
}

/** The form the figure list holds: carries the delivery as its source kind and the thumbnail. */
export function displayFigureFromCatalogue(figure: CatalogueFigure): DisplayFigure {
  return {
    id: figure.id,
    name: figure.name,
    rarity: figure.rarity,
    modelPath: figure.model_path,
    animations: figure.animations,
    displayConfig: figure.display_config,
    ...withDescription(figure.description),
    sourceKind: figure.delivery,
    ...(figure.thumbnail_path !== undefined ? { thumbnailPath: figure.thumbnail_path } : {}),
  };
}

/**
 * The form a theme or the random arrangement selects: no source kind, so the display window
 * looks the delivery up itself.
 */
export function displayFigureForSelection(figure: CatalogueFigure): DisplayFigure {
  return {
    id: figure.id,
    name: figure.name,
    rarity: figure.rarity,
    modelPath: figure.model_path !== "" ? figure.model_path : DEFAULT_FIGURE_MODEL_PATH,
    animations: figure.animations,
    displayConfig: figure.display_config,
    ...withDescription(figure.description),
  };
}

/** A user figure: the display window asks the core for the model's path, so none is stored. */
export function displayFigureFromCustomRecord(record: CustomFigureRecord): DisplayFigure {
  return {
    id: record.id,
    name: record.name,
    rarity: CUSTOM_FIGURE_RARITY,
    modelPath: "",
    animations: {},
    displayConfig: record.displayConfig,
    ...withDescription(record.description),
    sourceKind: "custom",
    customRecord: record,
  };
}

/** The initial current figure and the fallback whenever a stored or shown figure is lost. */
export function defaultDisplayFigure(catalogueEntry: CatalogueFigure | undefined): DisplayFigure {
  return {
    id: DEFAULT_FIGURE_ID,
    name: catalogueEntry?.name ?? DEFAULT_FIGURE_NAME,
    rarity: "N",
    modelPath: DEFAULT_FIGURE_MODEL_PATH,
    animations: {},
    displayConfig: catalogueEntry?.display_config ?? null,
    ...withDescription(catalogueEntry?.description),
  };
}
