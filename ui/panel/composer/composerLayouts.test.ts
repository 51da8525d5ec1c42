import { describe, expect, it } from "vitest";
import { layoutHolds } from "./composerLayouts";
import type { ShowcaseLayoutId } from "../../state";

describe("layoutHolds", () => {
  it.each<[ShowcaseLayoutId, number, boolean]>([
    ["single-row", 4, true],
    ["single-row", 5, false],
    ["single-row", 6, false],
    ["hero-steps", 6, true],
    ["tiered-rows", 6, true],
  ])("%s with %i figures: %s", (layout, count, holds) => {
    expect(layoutHolds(layout, count)).toBe(holds);
  });
});
