// The addresses the scene loads, looked up through the core and waited for with React's `use`.
// A lookup is keyed by everything that may change its answer and by the load nonce, and is held
// while its figure or base is in the scene: a retry, a changed figure or a figure drawn anew
// asks the core again.

import { use } from "react";
import { createLookupCache } from "./lookupCache";
import { modelBaseUrlCache, resolveFigureModelUrl, resolveModelBaseUrl, type FigureModelSource } from "./logic";
import { convertFileSrc, invoke } from "../platform";

const platformServices = { invoke, convertFileSrc };

const figureLookups = createLookupCache<string | null>();
const baseLookups = createLookupCache<string | null>();

const figureLookupKey = (figure: FigureModelSource, loadNonce: number) =>
  JSON.stringify([figure.id, figure.sourceKind ?? null, figure.modelPath, loadNonce]);

/** The lookup of the figure's model address (null when it has none), shared with the scene's hook. */
export function lookupFigureModelUrl(figure: FigureModelSource, loadNonce: number): Promise<string | null> {
  return figureLookups.lookup(figureLookupKey(figure, loadNonce), () => resolveFigureModelUrl(figure, platformServices));
}

/** The figure's model address, or null when it has none; suspends while the core is asked. */
export function useFigureModelUrl(figure: FigureModelSource, loadNonce: number): string | null {
  const url = use(lookupFigureModelUrl(figure, loadNonce));
  figureLookups.useHeld(figureLookupKey(figure, loadNonce));
  return url;
}

/** The model base's address, or null when it is not on disk; suspends while the core is asked. */
export function useModelBaseUrl(baseId: string, loadNonce: number): string | null {
  const key = JSON.stringify([baseId, loadNonce]);
  const url = use(baseLookups.lookup(key, () => resolveModelBaseUrl(baseId, modelBaseUrlCache, platformServices)));
  baseLookups.useHeld(key);
  return url;
}
