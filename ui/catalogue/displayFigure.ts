// The three ways a DisplayFigure is built: from a catalogue figure for the figure list, from a
// catalogue id picked by a theme or the random arrangement, and from a custom figure record.

import type { CatalogueFigure, CustomFigureAnimations, CustomFigureRecord, DisplayFigure, DisplayFigureMotion } from "./types";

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
    motions: [],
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
    motions: [],
    displayConfig: figure.display_config,
    ...withDescription(figure.description),
  };
}

/** The roles the record names; a role it leaves out is chosen by name. */
function customAnimations(animations: CustomFigureAnimations | undefined): Record<string, string> {
  const roles: Record<string, string> = {};
  if (typeof animations?.idle === "string") roles.idle = animations.idle;
  if (typeof animations?.react === "string") roles.react = animations.react;
  return roles;
}

function customMotions(record: CustomFigureRecord): DisplayFigureMotion[] {
  return (record.motions ?? []).map(({ id, name }) => ({ id, name }));
}

/**
 * A user figure: the display window asks the core for the model's and the motions' paths, so none
 * is stored.
 */
export function displayFigureFromCustomRecord(record: CustomFigureRecord): DisplayFigure {
  return {
    id: record.id,
    name: record.name,
    rarity: CUSTOM_FIGURE_RARITY,
    modelPath: "",
    animations: customAnimations(record.animations),
    motions: customMotions(record),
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
    motions: [],
    displayConfig: catalogueEntry?.display_config ?? null,
    ...withDescription(catalogueEntry?.description),
  };
}
