// Which series a figure belongs to. The catalogue carries no series field: the id decides.

export type SeriesKey = "custom" | "tesso" | "tinyOrbit" | "abyssalReverie" | "mooncloudDrifters" | "cityMuse";

/** Series in display order; custom figures come first when there are any. */
export const SERIES_ORDER: readonly SeriesKey[] = [
  "custom",
  "tesso",
  "tinyOrbit",
  "abyssalReverie",
  "mooncloudDrifters",
  "cityMuse",
];

export function seriesOrder(key: SeriesKey): number {
  return SERIES_ORDER.indexOf(key);
}

export function isSeriesKey(value: string): value is SeriesKey {
  return (SERIES_ORDER as readonly string[]).includes(value);
}

/** The series of a catalogue figure id. Custom figures are never passed here; they form `custom`. */
export function seriesOfFigureId(id: string): SeriesKey {
  if (/^tesso\d+$/i.test(id) || id === "tesso-chibi") return "tesso";
  if (id.startsWith("tiny-orbit-")) return "tinyOrbit";
  if (id.startsWith("abyssal-reverie-")) return "abyssalReverie";
  if (id.startsWith("city-muse-")) return "cityMuse";
  return "mooncloudDrifters";
}
