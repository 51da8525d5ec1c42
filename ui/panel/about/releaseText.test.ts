import { describe, expect, it } from "vitest";
import { checksumStart, installerSizeText, releaseNoteLines } from "./releaseText";
import type { Language } from "../../text";

describe("installerSizeText", () => {
  it.each([
    { bytes: 96_468_992, text: "92 MB" },
    { bytes: 1_572_864, text: "2 MB" }, // 1.5 MB rounds up
    { bytes: 1_572_863, text: "1 MB" },
    { bytes: 0, text: "0 MB" },
  ])("$bytes bytes read $text", ({ bytes, text }) => {
    expect(installerSizeText(bytes)).toBe(text);
  });
});

describe("checksumStart", () => {
  it("keeps the first 16 characters", () => {
    expect(checksumStart("0123456789abcdef0123456789abcdef")).toBe("0123456789abcdef");
    expect(checksumStart("abc")).toBe("abc");
  });
});

describe("releaseNoteLines", () => {
  const zh = ["新系列。"];
  const en = ["New series."];
  it.each<{ why: string; notes: Record<string, string[]>; language: Language; lines: string[] }>([
    { why: "the user's language", notes: { zh, en }, language: "en", lines: en },
    { why: "Chinese when English is missing", notes: { zh }, language: "en", lines: zh },
    { why: "Chinese when English is empty", notes: { zh, en: [] }, language: "en", lines: zh },
    { why: "English when Chinese is missing", notes: { en, ja: ["新"] }, language: "zh", lines: en },
    { why: "nothing without either", notes: { ja: ["新"] }, language: "zh", lines: [] },
  ])("takes $why", ({ notes, language, lines }) => {
    expect(releaseNoteLines(notes, language)).toEqual(lines);
  });
});
