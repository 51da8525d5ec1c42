// The addresses the scene loads, looked up through the core and waited for with React's `use`.
// A lookup is keyed by everything that may change its answer and by the load nonce, so a retry
// or a renewed choice of the same figure asks the core again.

import { createLookupCache } from "./lookupCache";
import { modelBaseUrlCache, resolveFigureModelUrl, resolveModelBaseUrl, type FigureModelSource } from "../logic";
import { convertFileSrc, invoke } from "../../platform";

const platformServices = { invoke, convertFileSrc };

const figureLookups = createLookupCache<string | null>();
const baseLookups = createLookupCache<string | null>();

export function figureModelUrl(figure: FigureModelSource, loadNonce: number): Promise<string | null> {
  const key = JSON.stringify([figure.id, figure.sourceKind ?? null, figure.modelPath, loadNonce]);
  return figureLookups(key, () => resolveFigureModelUrl(figure, platformServices));
}

export function modelBaseUrl(baseId: string, loadNonce: number): Promise<string | null> {
  const key = JSON.stringify([baseId, loadNonce]);
  return baseLookups(key, () => resolveModelBaseUrl(baseId, modelBaseUrlCache, platformServices));
}
