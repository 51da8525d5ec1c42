// How the wizard states a file's size and contents: MiB with one decimal, and the mesh and
// triangle counts with the language's digit grouping.

import type { Language } from "../../text";
import type { GlbInspection } from "./importWizardState";

const BYTES_PER_MIB = 1024 * 1024;
const LOCALE: Record<Language, string> = { zh: "zh-CN", en: "en-US" };

export function sizeInMib(bytes: number): string {
  return `${(bytes / BYTES_PER_MIB).toFixed(1)} MiB`;
}

/** "3 meshes · 12,480 triangles", or null when the core could not count. */
export function contentCounts(
  counts: GlbInspection["counts"],
  language: Language,
  words: { meshes: string; triangles: string },
): string | null {
  if (counts === null) return null;
  const grouped = new Intl.NumberFormat(LOCALE[language]);
  return `${grouped.format(counts.meshes)} ${words.meshes} · ${grouped.format(counts.triangles)} ${words.triangles}`;
}
