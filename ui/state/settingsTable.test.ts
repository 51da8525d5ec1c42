import { describe, expect, it } from "vitest";
import manifest from "../../assets/models/manifest.json";
import { defaultSettings, SETTINGS_FIELDS, settingsFingerprint } from "./settingsFields";
import { displayFingerprint, initialFields, readFields, recordOf, type FieldRow, type FieldsOf } from "./settingsTable";
import { createCatalogue } from "../catalogue";

const catalogue = createCatalogue(manifest);
const first = defaultSettings(catalogue);

/** A stored value unlike the first-start value of any field. */
const CHANGED = { changedBy: "the other window" };

describe("the display fingerprint", () => {
  const rows = Object.entries(SETTINGS_FIELDS);

  it.each(rows.filter(([, row]) => row.shapesDisplay === true))("changes with %s", (key) => {
    expect(settingsFingerprint({ ...first, [key]: CHANGED })).not.toBe(settingsFingerprint(first));
  });

  it.each(rows.filter(([, row]) => row.shapesDisplay === undefined))("ignores %s", (key) => {
    expect(settingsFingerprint({ ...first, [key]: CHANGED })).toBe(settingsFingerprint(first));
  });

  it("takes only the named members of the current figure", () => {
    const withPet = (change: object) => settingsFingerprint({ ...first, currentPet: { ...first.currentPet, ...change } });
    expect(withPet({ modelPath: "/cache/other.glb" })).not.toBe(settingsFingerprint(first));
    expect(withPet({ displayConfig: { display_scale: 2 } })).not.toBe(settingsFingerprint(first));
    expect(withPet({ name: "Another name" })).toBe(settingsFingerprint(first));
  });
});

describe("a row added to the table", () => {
  const shelfLight: FieldRow<"warm" | "cold"> = {
    initial: () => "warm",
    read: ({ own }) => (own === "warm" || own === "cold" ? own : undefined),
    shapesDisplay: true,
  };
  const table = { ...SETTINGS_FIELDS, shelfLight };

  it("is a field of the record type, starts with its first value, is written last and read back", () => {
    const state: FieldsOf<typeof table> = initialFields(table, catalogue);
    const light: "warm" | "cold" = state.shelfLight;
    expect(light).toBe("warm");
    // @ts-expect-error the field has the row's type
    state.shelfLight = "blue";

    const record = recordOf(table, { ...state, shelfLight: "cold" });
    expect(Object.keys(record).at(-1)).toBe("shelfLight");
    expect(readFields(table, record, catalogue).shelfLight).toBe("cold");
    expect(readFields(table, { shelfLight: "blue" }, catalogue)).not.toHaveProperty("shelfLight");
  });

  it("reaches the other window through the fingerprint", () => {
    const state = initialFields(table, catalogue);
    expect(displayFingerprint(table, { ...state, shelfLight: "cold" })).not.toBe(displayFingerprint(table, state));
  });
});
