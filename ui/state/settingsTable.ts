// How a table of settings fields becomes the settings record: its type, the first-start state, the
// record as written, the reading of a stored record and the fingerprint of what shapes the display.
// The product's table is settingsFields.ts; everything here works for any table of rows.

import type { Catalogue } from "../catalogue";
import { isJsonObject, type JsonObject } from "../shared/jsonValue";

/** What a row's reading may use. */
export interface FieldReading {
  stored: JsonObject;
  /** The stored value under the row's own name. */
  own: unknown;
  catalogue: Catalogue;
}

export interface FieldRow<T> {
  /** The value of a first start. */
  initial: (catalogue: Catalogue) => T;
  /** The value a stored record gives, or undefined to keep the current value. */
  read: (reading: FieldReading) => T | undefined;
  /** Whether a change of it must reach the other window's display: the whole value, or only these members. */
  shapesDisplay?: true | readonly string[];
}

export type SettingsTable = Readonly<Record<string, FieldRow<unknown>>>;

/** The fields a table describes, each with the type of its row's value. */
export type FieldsOf<Table extends SettingsTable> = {
  -readonly [K in keyof Table]: Table[K] extends FieldRow<infer T> ? T : never;
};

/** The first-start state of every field. */
export function initialFields<Table extends SettingsTable>(table: Table, catalogue: Catalogue): FieldsOf<Table> {
  return Object.fromEntries(Object.entries(table).map(([key, row]) => [key, row.initial(catalogue)])) as FieldsOf<Table>;
}

/** The record as written: every field of the table, in its order. */
export function recordOf<Table extends SettingsTable>(table: Table, state: FieldsOf<Table>): FieldsOf<Table> {
  const fields: Readonly<Record<string, unknown>> = state;
  return Object.fromEntries(Object.keys(table).map((key) => [key, fields[key]])) as FieldsOf<Table>;
}

/** The fields a stored record sets; fields it does not name keep their current values. */
export function readFields<Table extends SettingsTable>(
  table: Table,
  stored: unknown,
  catalogue: Catalogue,
): Partial<FieldsOf<Table>> {
  if (!isJsonObject(stored)) return {};
  const patch: Record<string, unknown> = {};
  for (const [key, row] of Object.entries(table)) {
    const value = row.read({ stored, own: stored[key], catalogue });
    if (value !== undefined) patch[key] = value;
  }
  return patch as Partial<FieldsOf<Table>>;
}

/** The value with the members of every object in ascending key order. */
function withSortedKeys(value: unknown): unknown {
  if (Array.isArray(value)) return value.map(withSortedKeys);
  if (!isJsonObject(value)) return value;
  return Object.fromEntries(
    Object.keys(value)
      .sort()
      .map((key) => [key, withSortedKeys(value[key])]),
  );
}

/** Whether two values are the same JSON, the order of object members aside (the core sorts them). */
export function sameJson(a: unknown, b: unknown): boolean {
  return JSON.stringify(withSortedKeys(a)) === JSON.stringify(withSortedKeys(b));
}

/**
 * The JSON text of the fields of a stored record that shape the display, in the table's order. Nested
 * members are sorted, since the core stores objects with sorted keys while a window builds them in its
 * own order.
 */
export function displayFingerprint(table: SettingsTable, record: unknown): string {
  const source = isJsonObject(record) ? record : {};
  const fields: Record<string, unknown> = {};
  for (const [key, { shapesDisplay }] of Object.entries(table)) {
    if (shapesDisplay === undefined) continue;
    const value = source[key];
    if (shapesDisplay === true) fields[key] = value;
    else {
      const members = isJsonObject(value) ? value : {};
      fields[key] = Object.fromEntries(shapesDisplay.map((member) => [member, members[member]]));
    }
  }
  return JSON.stringify(withSortedKeys(fields));
}
