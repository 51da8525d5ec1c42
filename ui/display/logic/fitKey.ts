// The single view's fit starts over whenever something that changes the stage's size changes:
// the figure, its size and base radius, the base, or a view reset.

import type { DisplayFigure } from "../../catalogue";
import { finiteNumber, singleViewBaseId } from "../../figureScene/logic";

export interface SingleFitInputs {
  figure: Pick<DisplayFigure, "id" | "displayConfig">;
  displayBaseEnabled: boolean;
  singleBaseId: string;
  viewResetNonce: number;
}

export function singleFitKey({ figure, displayBaseEnabled, singleBaseId, viewResetNonce }: SingleFitInputs): string {
  const config = figure.displayConfig;
  return [
    figure.id,
    finiteNumber(config?.display_scale) ?? 1,
    finiteNumber(config?.base_radius) ?? 1,
    singleViewBaseId(displayBaseEnabled, singleBaseId, figure.id),
    displayBaseEnabled ? "base" : "no-base",
    viewResetNonce,
  ].join(":");
}
