import { describe, expect, it } from "vitest";
import { letterTileOf } from "./CustomFigureCard";
import { versionedAddress } from "./useCustomThumbnail";

describe("letterTileOf", () => {
  it.each([
    ["bear", "B"],
    ["  éclair ", "É"],
    ["晨光小熊", "晨"],
    ["🐻 bear", "🐻"],
    ["   ", "L"],
    ["", "L"],
  ])("%j -> %s", (name, letter) => {
    expect(letterTileOf(name)).toBe(letter);
  });
});

describe("versionedAddress", () => {
  it.each([
    ["asset://localhost/%2Fhome%2Fthumbnail.png", "asset://localhost/%2Fhome%2Fthumbnail.png?v=2026-12-01T10%3A00%3A00Z"],
    ["http://asset.localhost:4000/%2Fhome%2Fthumbnail.png?token=t", "http://asset.localhost:4000/%2Fhome%2Fthumbnail.png?token=t&v=2026-12-01T10%3A00%3A00Z"],
  ])("%s", (address, versioned) => {
    expect(versionedAddress(address, "2026-12-01T10:00:00Z")).toBe(versioned);
  });
});
