import { describe, expect, it } from "vitest";
import { readUpdateManifest } from "./updateManifest";

const HOST = "assets.lumora3d.example";
const NOT_OBJECT = "Update manifest is not an object";
const MISSING_FIELDS = "Update manifest is missing required fields";
const NOT_UNIVERSAL = "macOS update manifest is missing Universal metadata";
const windows = {
  version: "0.2.0",
  releaseDate: "2026-12-01",
  downloadUrl: `https://${HOST}/releases/windows/Lumora3D-Setup-0.2.0.exe`,
  installerFileName: "Lumora3D-Setup-0.2.0.exe",
  sizeBytes: 98_566_144,
};
const macos = {
  ...windows,
  downloadUrl: `https://${HOST}/releases/macos/Lumora3D-0.2.0-universal.dmg`,
  installerFileName: "Lumora3D-0.2.0-universal.dmg",
  platform: "macos",
  target: "macos-universal",
};
const without = (key: keyof typeof windows) => Object.fromEntries(Object.entries(windows).filter(([name]) => name !== key));

describe("readUpdateManifest", () => {
  it("keeps the fields the page shows, the checksum and the notes", () => {
    const notes = { zh: ["新手办。"], en: ["New figures."] };
    expect(readUpdateManifest({ ...windows, sha256: "ab".repeat(32), notes, extra: true }, "windows", HOST)).toEqual({
      ok: true,
      manifest: { ...windows, sha256: "ab".repeat(32), notes },
    });
  });

  it("leaves out a checksum that is not a text and notes that are not lists of texts", () => {
    const reading = readUpdateManifest({ ...windows, sha256: 12, notes: { zh: "one line", en: ["ok", 3], ja: ["はい"] } }, "windows", HOST);
    expect(reading).toEqual({ ok: true, manifest: { ...windows, notes: { ja: ["はい"] } } });
  });

  it("reads a Universal macOS manifest", () => {
    expect(readUpdateManifest(macos, "macos", HOST)).toMatchObject({ ok: true, manifest: { downloadUrl: macos.downloadUrl } });
  });

  it.each<{ why: string; value: unknown; platform: "windows" | "macos"; error: string }>([
    { why: "null", value: null, platform: "windows", error: NOT_OBJECT },
    { why: "a list", value: [windows], platform: "windows", error: NOT_OBJECT },
    { why: "a text", value: "0.2.0", platform: "windows", error: NOT_OBJECT },
    ...(["version", "releaseDate", "downloadUrl", "installerFileName", "sizeBytes"] as const).map((key) => ({
      why: `no ${key}`,
      value: without(key),
      platform: "windows" as const,
      error: MISSING_FIELDS,
    })),
    { why: "a numeric version", value: { ...windows, version: 2 }, platform: "windows", error: MISSING_FIELDS },
    { why: "a null release date", value: { ...windows, releaseDate: null }, platform: "windows", error: MISSING_FIELDS },
    { why: "the size as a text", value: { ...windows, sizeBytes: "98566144" }, platform: "windows", error: MISSING_FIELDS },
    { why: "a file name list", value: { ...windows, installerFileName: ["a.exe"] }, platform: "windows", error: MISSING_FIELDS },
    {
      why: "an http download",
      value: { ...windows, downloadUrl: `http://${HOST}/releases/windows/a.exe` },
      platform: "windows",
      error: MISSING_FIELDS,
    },
    {
      why: "a download on another host",
      value: { ...windows, downloadUrl: "https://mirror.example.com/releases/windows/a.exe" },
      platform: "windows",
      error: MISSING_FIELDS,
    },
    {
      why: "a download outside the platform's releases folder",
      value: { ...windows, downloadUrl: `https://${HOST}/releases/a.exe` },
      platform: "windows",
      error: MISSING_FIELDS,
    },
    { why: "the Windows manifest read on macOS", value: windows, platform: "macos", error: MISSING_FIELDS },
    { why: "a macOS manifest without platform", value: { ...macos, platform: undefined }, platform: "macos", error: NOT_UNIVERSAL },
    { why: "a macOS manifest for Windows", value: { ...macos, platform: "windows" }, platform: "macos", error: NOT_UNIVERSAL },
    { why: "an Apple silicon only build", value: { ...macos, target: "macos-arm64" }, platform: "macos", error: NOT_UNIVERSAL },
  ])("refuses $why", ({ value, platform, error }) => {
    expect(readUpdateManifest(value, platform, HOST)).toEqual({ ok: false, error });
  });
});
