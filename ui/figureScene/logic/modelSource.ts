// Where a figure's model file comes from. The core answers with absolute file paths; every such
// path becomes an asset address here, whatever it starts with, because on Linux a file path
// starts with "/" just like the document's own addresses do.

import { catalogue, type Delivery, type DisplayFigure, type FigureSourceKind } from "../../catalogue";
import { logger } from "../../shared/logger";
import { isLocalFilePath } from "./modelUrl";
import type { ModelUrlCache } from "./modelUrlCache";

export type ModelCommand = "get_bundled_model_path" | "get_local_model_path" | "get_custom_model_path";

/** What the lookups need from the platform; the scene passes `invoke` and `convertFileSrc`. */
export interface ModelPathServices {
  invoke(command: string, args: Record<string, unknown>): Promise<unknown>;
  convertFileSrc(path: string): string;
}

export type FigureModelSource = Pick<DisplayFigure, "id" | "modelPath" | "sourceKind">;

function catalogueDelivery(id: string): Delivery | undefined {
  return catalogue.figureById(id)?.delivery;
}

/** The figure's own source kind, else "bundled" when the catalogue delivers it with the program. */
export function figureSourceKind(
  figure: Pick<DisplayFigure, "id" | "sourceKind">,
  deliveryOf: (id: string) => Delivery | undefined = catalogueDelivery,
): FigureSourceKind {
  return figure.sourceKind ?? (deliveryOf(figure.id) === "bundled" ? "bundled" : "downloadable");
}

export function modelCommandForSource(kind: string): ModelCommand | null {
  switch (kind) {
    case "bundled":
      return "get_bundled_model_path";
    case "downloadable":
      return "get_local_model_path";
    case "custom":
      return "get_custom_model_path";
    default:
      return null;
  }
}

/** A path the core returned is always a file on disk, so it always becomes an asset address. */
function assetUrlOfCorePath(result: unknown, services: ModelPathServices): string | null {
  return typeof result === "string" && result !== "" ? services.convertFileSrc(result) : null;
}

/**
 * The address of a figure's model, or null when there is none (nothing is drawn then, and no
 * error shown). A file path already stored with the figure is used as is; otherwise the core is
 * asked by source kind. Custom figures are always looked up, since their files can move.
 */
export async function resolveFigureModelUrl(
  figure: FigureModelSource,
  services: ModelPathServices,
  deliveryOf?: (id: string) => Delivery | undefined,
): Promise<string | null> {
  const kind = figureSourceKind(figure, deliveryOf);
  if (kind !== "custom" && isLocalFilePath(figure.modelPath)) return services.convertFileSrc(figure.modelPath);
  const command = modelCommandForSource(kind);
  if (command === null) return null;
  try {
    const result = await services.invoke(command, kind === "custom" ? { id: figure.id } : { petId: figure.id });
    return assetUrlOfCorePath(result, services);
  } catch (error) {
    logger.error("Failed to load local model", error);
    return null;
  }
}

/**
 * The address of a model base, from the cache or from the model cache on disk. A base that has
 * not been downloaded, or whose lookup fails, is simply absent; only found addresses are cached.
 */
export async function resolveModelBaseUrl(baseId: string, cache: ModelUrlCache, services: ModelPathServices): Promise<string | null> {
  const cached = cache.get(baseId);
  if (cached !== undefined) return cached;
  let url: string | null;
  try {
    url = assetUrlOfCorePath(await services.invoke("get_local_model_path", { petId: baseId }), services);
  } catch (error) {
    logger.warn("Failed to find the model base", error);
    return null;
  }
  if (url !== null) cache.set(baseId, url);
  return url;
}
