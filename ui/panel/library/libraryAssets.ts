// The library's record of its assets while it is shown: what the model cache holds, what is
// being downloaded and how far, what failed last, and the problem the banner shows. Every
// change below returns a new record, so React sees each step.

import type { AssetSets } from "./availability";
import { isJsonObject } from "../../shared/jsonValue";

/** Why the last download failed: one of the panel's own texts, or the core's error text. */
export type DownloadProblem = { kind: "missingMetadata" } | { kind: "noAssetHost" } | { kind: "core"; text: string };

export interface LibraryAssets extends AssetSets {
  /** Asset id -> the last progress value the core sent (0-100, not yet rounded). */
  progress: ReadonlyMap<string, number>;
  /** Shown in the banner until dismissed or the next download starts. */
  problem: DownloadProblem | null;
}

export const NO_LIBRARY_ASSETS: LibraryAssets = {
  cached: new Set(),
  downloading: new Set(),
  failed: new Set(),
  progress: new Map(),
  problem: null,
};

function withMember(set: ReadonlySet<string>, id: string, member: boolean): ReadonlySet<string> {
  if (set.has(id) === member) return set;
  const copy = new Set(set);
  if (member) copy.add(id);
  else copy.delete(id);
  return copy;
}

function withProgress(progress: ReadonlyMap<string, number>, id: string, value: number | undefined): ReadonlyMap<string, number> {
  const copy = new Map(progress);
  if (value === undefined) copy.delete(id);
  else copy.set(id, value);
  return copy;
}

/**
 * The ids of a `list_cached_models` reply whose copy counts: the catalogue expects no
 * particular version of it, or the cached version is the expected one.
 */
export function acceptableCachedIds(reply: unknown, expectedVersions: ReadonlyMap<string, string>): Set<string> {
  const ids = new Set<string>();
  if (!Array.isArray(reply)) return ids;
  for (const entry of reply) {
    if (!isJsonObject(entry) || typeof entry.assetId !== "string") continue;
    const expected = expectedVersions.get(entry.assetId);
    if (expected === undefined || entry.version === expected) ids.add(entry.assetId);
  }
  return ids;
}

export function withCachedIds(assets: LibraryAssets, cached: ReadonlySet<string>): LibraryAssets {
  return { ...assets, cached };
}

export function downloadStarted(assets: LibraryAssets, id: string): LibraryAssets {
  return {
    ...assets,
    downloading: withMember(assets.downloading, id, true),
    failed: withMember(assets.failed, id, false),
    progress: withProgress(assets.progress, id, 0),
    problem: null,
  };
}

export function downloadProgressed(assets: LibraryAssets, id: string, progress: number): LibraryAssets {
  if (!assets.downloading.has(id)) return assets;
  return { ...assets, progress: withProgress(assets.progress, id, progress) };
}

export function downloadSucceeded(assets: LibraryAssets, id: string): LibraryAssets {
  return {
    ...assets,
    cached: withMember(assets.cached, id, true),
    downloading: withMember(assets.downloading, id, false),
    progress: withProgress(assets.progress, id, undefined),
  };
}

export function downloadFailed(assets: LibraryAssets, id: string, problem: DownloadProblem): LibraryAssets {
  return {
    ...assets,
    downloading: withMember(assets.downloading, id, false),
    failed: withMember(assets.failed, id, true),
    progress: withProgress(assets.progress, id, undefined),
    problem,
  };
}

export function problemDismissed(assets: LibraryAssets): LibraryAssets {
  return { ...assets, problem: null };
}
