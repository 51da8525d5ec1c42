// Builds the catalogue tables from the manifest once, and offers every lookup the screens and
// the display window use. The custom figures supplied by the core form a second, replaceable
// part of the figure list.

import {
  toAccessoryBase,
  toBackdropOption,
  toBaseOption,
  toCatalogueFigure,
  toThemePreset,
} from "./catalogueRecords";
import {
  defaultDisplayFigure,
  DEFAULT_FIGURE_ID,
  displayFigureForSelection,
  displayFigureFromCatalogue,
  displayFigureFromCustomRecord,
} from "./displayFigure";
import { isSeriesKey, SERIES_ORDER, seriesOfFigureId, seriesOrder, type SeriesKey } from "./series";
import type {
  AccessoryBase,
  BackdropOption,
  BaseOption,
  CatalogueFigure,
  CustomFigureRecord,
  DisplayFigure,
  DownloadDescriptor,
  ThemePreset,
} from "./types";
import { texts, type Language } from "../text";
import { arrayOr, isJsonObject, type JsonObject } from "../shared/jsonValue";

export interface SeriesGroup {
  series: SeriesKey;
  figures: readonly CatalogueFigure[];
}

export interface SeriesCount {
  id: SeriesKey;
  title: string;
  count: number;
  order: number;
}

export interface Catalogue {
  /** Catalogue order throughout. */
  readonly figures: readonly CatalogueFigure[];
  readonly bases: readonly BaseOption[];
  readonly backdrops: readonly BackdropOption[];
  /** Only themes whose figures all exist. */
  readonly themes: readonly ThemePreset[];
  /** Only accessories whose model base exists (or that name none). */
  readonly accessories: readonly AccessoryBase[];
  /** Bases the display window deals out for the "mixed-rounds" base. */
  readonly mixedBaseIds: readonly string[];
  /** Model id -> the asset version a cached copy must have to count as present. */
  readonly expectedVersions: ReadonlyMap<string, string>;
  /** The single-figure stands the showcase composer offers. */
  readonly showcaseComposerBases: readonly BaseOption[];
  /** The showcase list used when none is chosen: the tinyOrbit figures. */
  readonly defaultShowcaseFigureIds: readonly string[];

  figureById(id: string): CatalogueFigure | undefined;
  isBuiltInFigure(id: string): boolean;
  thumbnailEmoji(id: string, fallback: string): string;
  thumbnailPath(id: string): string | undefined;
  downloadDescriptor(id: string): DownloadDescriptor | undefined;
  baseById(id: string): BaseOption | undefined;
  isKnownBase(id: string): boolean;
  /** Unknown ids give the first backdrop ("transparent"). */
  backdropById(id: string): BackdropOption;
  isKnownBackdrop(id: string): boolean;
  /** Unknown ids give the first theme ("mini-gallery"). */
  themeById(id: string): ThemePreset;
  /** The figure a theme or the random arrangement puts on show; none for an unknown id. */
  displayFigureForCatalogueId(id: string): DisplayFigure | undefined;
  defaultFigure(): DisplayFigure;

  /** Replaces (never merges) the custom part of the figure list. */
  setCustomFigures(records: readonly CustomFigureRecord[]): void;
  /** Catalogue figures in catalogue order, then custom figures in the core's order. */
  allDisplayFigures(): readonly DisplayFigure[];
  displayFigureById(id: string): DisplayFigure | undefined;
  isKnownFigure(id: string): boolean;

  seriesOfFigure(figure: CatalogueFigure): SeriesKey;
  figuresBySeries(): readonly SeriesGroup[];
  accessoriesBySeries(): ReadonlyMap<SeriesKey, readonly AccessoryBase[]>;
  seriesCounts(language?: Language, customCount?: number): SeriesCount[];
}

type Entry = JsonObject & { id: string };

function entriesWithId(list: unknown): Entry[] {
  return arrayOr(list).filter((entry): entry is Entry => isJsonObject(entry) && typeof entry.id === "string");
}

function mixedBaseIdsOf(listed: unknown, bases: readonly BaseOption[]): string[] {
  const ids = arrayOr(listed).filter((id): id is string => typeof id === "string");
  if (ids.length > 0) return ids;
  return bases.map((base) => base.id).filter((id) => id !== "none" && id !== "mixed-rounds");
}

function expectedVersionsOf(figures: readonly CatalogueFigure[], accessories: readonly AccessoryBase[]): Map<string, string> {
  const versions = new Map<string, string>();
  for (const figure of figures) {
    if (figure.delivery === "downloadable" && figure.asset_version !== undefined) versions.set(figure.id, figure.asset_version);
  }
  for (const accessory of accessories) {
    if (accessory.modelBaseId !== undefined && accessory.assetVersion !== undefined) {
      versions.set(accessory.modelBaseId, accessory.assetVersion);
    }
  }
  return versions;
}

/**
 * Builds a catalogue from a parsed manifest. The manifest is compiled-in data; one without a
 * backdrop or a valid theme cannot serve the fallbacks every screen relies on and is refused.
 */
export function createCatalogue(manifest: unknown): Catalogue {
  const source = isJsonObject(manifest) ? manifest : {};

  const figures = entriesWithId(source.figures).map(toCatalogueFigure);
  const figureIds = new Set(figures.map((figure) => figure.id));
  const bases = entriesWithId(source.bases).map(toBaseOption);
  const baseIds = new Set(bases.map((base) => base.id));
  const backdrops = entriesWithId(source.backdrops).map(toBackdropOption);
  const themes = entriesWithId(source.themes)
    .map(toThemePreset)
    .filter((theme) => theme.figureIds.every((id) => figureIds.has(id)));
  const mixedBaseIds = mixedBaseIdsOf(source.showcaseMixedBaseIds, bases);
  const accessories = entriesWithId(source.accessories)
    .map(toAccessoryBase)
    .filter((accessory) => accessory.modelBaseId === undefined || baseIds.has(accessory.modelBaseId));
  const expectedVersions = expectedVersionsOf(figures, accessories);
  const catalogueDisplayFigures = figures.map(displayFigureFromCatalogue);

  const firstBackdrop = backdrops[0];
  const firstTheme = themes[0];
  if (firstBackdrop === undefined) throw new Error("The catalogue lists no backdrop");
  if (firstTheme === undefined) throw new Error("The catalogue lists no theme whose figures all exist");

  const figureMap = new Map(figures.map((figure) => [figure.id, figure]));
  const baseMap = new Map(bases.map((base) => [base.id, base]));
  const backdropMap = new Map(backdrops.map((backdrop) => [backdrop.id, backdrop]));
  const themeMap = new Map(themes.map((theme) => [theme.id, theme]));

  const showcaseComposerBases = bases.filter(
    (base) => base.type === "procedural" && base.delivery === "bundled" && base.id !== "none" && base.id !== "mixed-rounds",
  );
  const defaultShowcaseFigureIds = figures
    .filter((figure) => seriesOfFigureId(figure.id) === "tinyOrbit")
    .map((figure) => figure.id)
    .slice(0, 6);

  const figuresBySeries: SeriesGroup[] = SERIES_ORDER.map((series) => ({
    series,
    figures: figures.filter((figure) => seriesOfFigureId(figure.id) === series),
  })).filter((group) => group.figures.length > 0);

  const accessoriesBySeries = new Map<SeriesKey, AccessoryBase[]>();
  for (const accessory of accessories) {
    if (!isSeriesKey(accessory.seriesId)) continue;
    const list = accessoriesBySeries.get(accessory.seriesId) ?? [];
    list.push(accessory);
    accessoriesBySeries.set(accessory.seriesId, list);
  }

  let allFigures: readonly DisplayFigure[] = catalogueDisplayFigures;

  function displayFigureById(id: string): DisplayFigure | undefined {
    return allFigures.find((figure) => figure.id === id);
  }

  return {
    figures,
    bases,
    backdrops,
    themes,
    accessories,
    mixedBaseIds,
    expectedVersions,
    showcaseComposerBases,
    defaultShowcaseFigureIds,

    figureById: (id) => figureMap.get(id),
    isBuiltInFigure: (id) => figureMap.get(id)?.delivery === "bundled",
    thumbnailEmoji: (id, fallback) => figureMap.get(id)?.thumbnail_emoji ?? fallback,
    thumbnailPath: (id) => figureMap.get(id)?.thumbnail_path,
    downloadDescriptor: (id) => {
      const figure = figureMap.get(id);
      if (figure?.download_path === undefined) return undefined;
      return {
        downloadPath: figure.download_path,
        assetVersion: figure.asset_version,
        sha256: figure.sha256,
        bytes: figure.bytes,
      };
    },
    baseById: (id) => baseMap.get(id),
    isKnownBase: (id) => baseMap.has(id),
    backdropById: (id) => backdropMap.get(id) ?? firstBackdrop,
    isKnownBackdrop: (id) => backdropMap.has(id),
    themeById: (id) => themeMap.get(id) ?? firstTheme,
    displayFigureForCatalogueId: (id) => {
      const figure = figureMap.get(id);
      return figure === undefined ? undefined : displayFigureForSelection(figure);
    },
    defaultFigure: () => defaultDisplayFigure(figureMap.get(DEFAULT_FIGURE_ID)),

    setCustomFigures: (records) => {
      allFigures = [...catalogueDisplayFigures, ...records.map(displayFigureFromCustomRecord)];
    },
    allDisplayFigures: () => allFigures,
    displayFigureById,
    isKnownFigure: (id) => displayFigureById(id) !== undefined,

    seriesOfFigure: (figure) => seriesOfFigureId(figure.id),
    figuresBySeries: () => figuresBySeries,
    accessoriesBySeries: () => accessoriesBySeries,
    seriesCounts: (language = "zh", customCount = 0) => {
      const table = texts(language).series;
      return SERIES_ORDER.filter((series) => series !== "custom" || customCount > 0).map((series) => ({
        id: series,
        title: table[series].title,
        count: series === "custom" ? customCount : figures.filter((figure) => seriesOfFigureId(figure.id) === series).length,
        order: seriesOrder(series),
      }));
    },
  };
}
