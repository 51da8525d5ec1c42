import { describe, expect, it } from "vitest";
import { contentCounts, sizeText } from "./fileCheckSummary";
import { texts } from "../../text";

describe("inspection summary", () => {
  it.each([
    [0, "0 B"],
    [30, "30 B"],
    [1024, "1.0 KiB"],
    [14029, "13.7 KiB"],
    // Just below a mebibyte would read 1024.0 KiB.
    [1048575, "1.0 MiB"],
    [1048576, "1.0 MiB"],
    [1572864, "1.5 MiB"],
    [157286401, "150.0 MiB"],
  ])("%i bytes read %s", (bytes, text) => {
    expect(sizeText(bytes)).toBe(text);
  });

  it.each([
    { language: "en", counts: { meshes: 1, triangles: 1 }, text: "1 mesh · 1 triangle" },
    { language: "en", counts: { meshes: 2, triangles: 12480 }, text: "2 meshes · 12,480 triangles" },
    { language: "en", counts: { meshes: 0, triangles: 0 }, text: "0 meshes · 0 triangles" },
    { language: "en", counts: { meshes: 3, triangles: 1234567 }, text: "3 meshes · 1,234,567 triangles" },
    { language: "zh", counts: { meshes: 1, triangles: 1 }, text: "1 个网格 · 1 个三角面" },
    { language: "zh", counts: { meshes: 1200, triangles: 98765 }, text: "1,200 个网格 · 98,765 个三角面" },
  ] as const)("$language: $text", ({ language, counts, text }) => {
    expect(contentCounts(counts, language, texts(language).customFigures)).toBe(text);
  });

  it("says nothing without counts", () => {
    expect(contentCounts(null, "en", texts("en").customFigures)).toBeNull();
  });
});
