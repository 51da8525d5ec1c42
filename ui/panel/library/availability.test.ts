import { describe, expect, it } from "vitest";
import { availabilityOf, progressPercent, type AssetSets } from "./availability";

const sets = (cached: string[], downloading: string[], failed: string[]): AssetSets => ({
  cached: new Set(cached),
  downloading: new Set(downloading),
  failed: new Set(failed),
});

describe("availabilityOf", () => {
  it.each([
    { name: "downloading wins over cached and failed", delivery: "downloadable", sets: sets(["a"], ["a"], ["a"]), expected: "downloading" },
    { name: "a built-in figure is ready", delivery: "bundled", sets: sets([], [], ["a"]), expected: "ready" },
    { name: "a cached download is ready even after a failure", delivery: "downloadable", sets: sets(["a"], [], ["a"]), expected: "ready" },
    { name: "a failed download offers a retry", delivery: "downloadable", sets: sets([], [], ["a"]), expected: "failed" },
    { name: "otherwise it can be downloaded", delivery: "downloadable", sets: sets(["b"], ["c"], ["d"]), expected: "downloadable" },
  ] as const)("$name", ({ delivery, sets, expected }) => {
    expect(availabilityOf("a", delivery, sets)).toBe(expected);
  });
});

describe("progressPercent", () => {
  it.each([
    [37.6, 38],
    [37.4, 37],
    [140, 100],
    [-5, 0],
    [Number.NaN, 0],
    [Number.POSITIVE_INFINITY, 0],
    [0, 0],
    [100, 100],
  ])("%s -> %s", (progress, expected) => {
    expect(progressPercent(progress)).toBe(expected);
  });
});
