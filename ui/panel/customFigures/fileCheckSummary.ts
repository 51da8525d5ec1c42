// How the wizard states a file's size and contents: bytes below a kibibyte, KiB below a mebibyte and
// MiB from there on (both with one decimal), and the mesh and triangle counts in the language's
// plural form and digit grouping.

import { fillText, type Language } from "../../text";
import type { GlbInspection } from "./importWizardState";

const BYTES_PER_KIB = 1024;
const LOCALE: Record<Language, string> = { zh: "zh-CN", en: "en-US" };

/** A text per plural category of the language ("one", "other"), each with a `{count}` placeholder. */
export interface CountForms {
  one: string;
  other: string;
}

/** "512 B" below a kibibyte, "13.7 KiB", or "1.5 MiB" from the size that would read 1024.0 KiB on. */
export function sizeText(bytes: number): string {
  if (bytes < BYTES_PER_KIB) return `${bytes} B`;
  const kib = (bytes / BYTES_PER_KIB).toFixed(1);
  if (Number(kib) < BYTES_PER_KIB) return `${kib} KiB`;
  return `${(bytes / (BYTES_PER_KIB * BYTES_PER_KIB)).toFixed(1)} MiB`;
}

/** A whole number grouped as the language writes it ("12,480"). */
export function groupedNumber(value: number, language: Language): string {
  return new Intl.NumberFormat(LOCALE[language]).format(value);
}

/** `count` in the form its plural category takes, e.g. "1 mesh" or "12,480 triangles". */
export function countText(count: number, forms: CountForms, language: Language): string {
  const category = new Intl.PluralRules(LOCALE[language]).select(count);
  return fillText(category === "one" ? forms.one : forms.other, { count: groupedNumber(count, language) });
}

/** "1 mesh · 12,480 triangles", or null when the core could not count. */
export function contentCounts(
  counts: GlbInspection["counts"],
  language: Language,
  words: { meshes: CountForms; triangles: CountForms },
): string | null {
  if (counts === null) return null;
  return `${countText(counts.meshes, words.meshes, language)} · ${countText(counts.triangles, words.triangles, language)}`;
}
