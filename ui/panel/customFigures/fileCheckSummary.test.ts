import { describe, expect, it } from "vitest";
import { contentCounts, sizeInMib } from "./fileCheckSummary";

const words = { meshes: "meshes", triangles: "triangles" };

describe("inspection summary", () => {
  it.each([
    [0, "0.0 MiB"],
    [1572864, "1.5 MiB"],
    [157286401, "150.0 MiB"],
  ])("%i bytes read %s", (bytes, text) => {
    expect(sizeInMib(bytes)).toBe(text);
  });

  it("groups the triangle count by the language", () => {
    expect(contentCounts({ meshes: 3, triangles: 1234567 }, "en", words)).toBe("3 meshes · 1,234,567 triangles");
    expect(contentCounts({ meshes: 1200, triangles: 98765 }, "zh", { meshes: "个网格", triangles: "个三角面" })).toBe("1,200 个网格 · 98,765 个三角面");
  });

  it("says nothing without counts", () => {
    expect(contentCounts(null, "en", words)).toBeNull();
  });
});
