import { describe, expect, it } from "vitest";
import { migrateStageOffset } from "./stageOffsetMigration";

describe("migrateStageOffset", () => {
  it.each([
    { name: "near a legacy offset in single mode", version: 0, x: 0.01, y: 0.23, mode: "single", result: { kind: "replace", offset: { x: 0, y: 0.14 } } },
    { name: "near a legacy offset in the showcase", version: 0, x: -0.07, y: 0.13, mode: "showcase", result: { kind: "replace", offset: { x: 0, y: 0.04 } } },
    { name: "exactly 0.03 away is the user's own", version: 0, x: 0.03, y: 0.22, mode: "single", result: { kind: "markOnly" } },
    { name: "an offset of the user's own", version: 0, x: 0.5, y: -0.3, mode: "single", result: { kind: "markOnly" } },
    { name: "already migrated", version: 1, x: 0.01, y: 0.23, mode: "single", result: { kind: "done" } },
  ] as const)("$name", ({ version, x, y, mode, result }) => {
    expect(migrateStageOffset(version, x, y, mode)).toEqual(result);
  });
});
