// What a figure or base card offers, and how far a download has come.

import type { Delivery } from "../../catalogue";

export type Availability = "downloading" | "ready" | "failed" | "downloadable";

export interface AssetSets {
  /** Ids with an acceptable copy in the model cache. */
  cached: ReadonlySet<string>;
  downloading: ReadonlySet<string>;
  /** Ids whose last download failed. */
  failed: ReadonlySet<string>;
}

/** The first rule that holds: downloading, then ready (built in or cached), then failed. */
export function availabilityOf(id: string, delivery: Delivery, sets: AssetSets): Availability {
  if (sets.downloading.has(id)) return "downloading";
  if (delivery === "bundled" || sets.cached.has(id)) return "ready";
  if (sets.failed.has(id)) return "failed";
  return "downloadable";
}

/** A progress value as the whole percentage shown: rounded, kept within 0..100, 0 when not a number. */
export function progressPercent(progress: number): number {
  if (!Number.isFinite(progress)) return 0;
  return Math.min(100, Math.max(0, Math.round(progress)));
}

/** The action button's background while downloading: a bar filled up to the percentage. */
export function progressBackground(percent: number): string {
  return `linear-gradient(90deg, #5FB3E8 ${percent}%, #9A938A ${percent}%)`;
}
