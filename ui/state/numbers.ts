// Clamping and rounding of user-adjustable numbers. Rounding multiplies, rounds to the nearest
// integer (halves towards positive infinity, as Math.round does) and divides again.

export type NumberRange = readonly [min: number, max: number];

export function clamp(value: number, [min, max]: NumberRange): number {
  return Math.min(max, Math.max(min, value));
}

export function roundTo(value: number, decimals: 2 | 3): number {
  const factor = 10 ** decimals;
  return Math.round(value * factor) / factor;
}

/** Clamp first, then round to two decimals. */
export function clampRound2(value: number, range: NumberRange): number {
  return roundTo(clamp(value, range), 2);
}
