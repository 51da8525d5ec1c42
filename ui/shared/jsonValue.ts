// Narrowing helpers for data that arrives as parsed JSON (the catalogue, the stored settings
// record, core replies), where any member may be missing or of the wrong type.

export type JsonObject = Record<string, unknown>;

/** A plain object: not null and not an array. */
export function isJsonObject(value: unknown): value is JsonObject {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

export function isFiniteNumber(value: unknown): value is number {
  return typeof value === "number" && Number.isFinite(value);
}

export function stringOr<T>(value: unknown, fallback: T): string | T {
  return typeof value === "string" ? value : fallback;
}

/** The string, or undefined when the value is not one. */
export function optionalString(value: unknown): string | undefined {
  return typeof value === "string" ? value : undefined;
}

export function optionalNumber(value: unknown): number | undefined {
  return isFiniteNumber(value) ? value : undefined;
}

/** True when the value is one of `values` (for string unions read from JSON). */
export function isOneOf<T extends string>(values: readonly T[], value: unknown): value is T {
  return (values as readonly unknown[]).includes(value);
}

/** The array's elements, or an empty list when the value is not an array. */
export function arrayOr(value: unknown): unknown[] {
  return Array.isArray(value) ? value : [];
}
