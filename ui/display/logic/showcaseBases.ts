// Which base stands under each showcase figure. "mixed-rounds" deals the mixed base list out in
// an order that depends only on the figures and their order, so the same showcase always looks
// the same while a changed line-up is dealt anew.

import { catalogue } from "../../catalogue";

const MIXED_BASE_ID = "mixed-rounds";
const FALLBACK_BASE_ID = "classic-round";

/** 32-bit FNV-1a over the UTF-16 code units of the text, unsigned. */
export function fnv1a32(text: string): number {
  let hash = 2166136261;
  for (let i = 0; i < text.length; i += 1) {
    hash ^= text.charCodeAt(i);
    hash = Math.imul(hash, 16777619);
  }
  return hash >>> 0;
}

/** One base id per figure, in figure order. */
export function assignShowcaseBases(
  baseId: string,
  figureIds: readonly string[],
  mixedBaseIds: readonly string[] = catalogue.mixedBaseIds,
): string[] {
  if (baseId !== MIXED_BASE_ID) return figureIds.map(() => baseId);
  if (mixedBaseIds.length === 0) return figureIds.map(() => FALLBACK_BASE_ID);
  const key = figureIds.join("|");
  // Array.prototype.sort is stable, so entries with equal hashes keep their list order.
  const dealt = mixedBaseIds
    .map((id) => ({ id, hash: fnv1a32(`${key}:${id}`) }))
    .sort((a, b) => a.hash - b.hash)
    .map((entry) => entry.id);
  return figureIds.map((_, i) => dealt[i % dealt.length]!);
}

/**
 * The base actually drawn under a showcase figure. "glowdrift-" figures float and get none; the
 * museum plinth is too bulky for a crowded showcase and is drawn as a classic round base.
 */
export function resolveShowcaseBaseId(
  figureId: string,
  baseId: string,
  mixedBaseIds: readonly string[] = catalogue.mixedBaseIds,
): string {
  if (baseId === "none" || figureId.startsWith("glowdrift-")) return "none";
  if (baseId === MIXED_BASE_ID) return mixedBaseIds[0] ?? FALLBACK_BASE_ID;
  if (baseId === "museum-plinth") return FALLBACK_BASE_ID;
  return baseId;
}
