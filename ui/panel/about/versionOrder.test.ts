import { describe, expect, it } from "vitest";
import { compareVersions } from "./versionOrder";

describe("compareVersions", () => {
  it.each([
    { why: "parts compare as numbers, not text", a: "0.1.10", b: "0.1.5", order: 1 },
    { why: "an older patch", a: "0.1.4", b: "0.1.5", order: -1 },
    { why: "missing parts count 0", a: "1.0", b: "1.0.0", order: 0 },
    { why: "a longer version with a non-zero tail is newer", a: "1.0.0.1", b: "1.0", order: 1 },
    { why: "a part is cut at its first non-digit", a: "0.3-beta", b: "0.3", order: 0 },
    { why: "a suffix does not make a part bigger", a: "0.2-rc9", b: "0.10", order: -1 },
    { why: "an unreadable part counts 0", a: "0.x.1", b: "0.0.1", order: 0 },
    { why: "a part that starts with a letter counts 0", a: "v2.0", b: "0.9", order: -1 },
    { why: "an empty version is all zeros", a: "", b: "0.0.0", order: 0 },
    { why: "the major part wins over the rest", a: "2.0.0", b: "1.99.99", order: 1 },
  ])("$a against $b: $why", ({ a, b, order }) => {
    expect(compareVersions(a, b)).toBe(order);
    expect(compareVersions(b, a)).toBe(-order || 0);
  });
});
