import { describe, expect, it } from "vitest";
import type { DisplayConfig } from "../../catalogue";
import { singleFitKey } from "./fitKey";

function key(id: string, displayConfig: DisplayConfig | null, displayBaseEnabled = true, singleBaseId = "classic-round", viewResetNonce = 0) {
  return singleFitKey({ figure: { id, displayConfig }, displayBaseEnabled, singleBaseId, viewResetNonce });
}

describe("singleFitKey", () => {
  it.each([
    ["defaults for a figure without a record", key("tesso1", null), "tesso1:1:1:classic-round:base:0"],
    ["size and base radius of the record", key("tesso1", { display_scale: 1.1, base_radius: 1.4 }), "tesso1:1.1:1.4:classic-round:base:0"],
    ["bases off", key("tesso1", {}, false, "wooden-stage", 17), "tesso1:1:1:none:no-base:17"],
    ["a floating figure never has a base", key("glowdrift-mintstar", {}, true), "glowdrift-mintstar:1:1:none:base:0"],
  ])("%s", (_case, actual, expected) => {
    expect(actual).toBe(expected);
  });

  it("offsets and materials do not restart the fit", () => {
    expect(key("tesso1", { horizontal_offset_x: 0.5, material_warmth: 0.2 })).toBe(key("tesso1", {}));
  });
});
