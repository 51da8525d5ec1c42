// How the about page states a release: the installer's size, the start of its checksum and the note
// lines of the user's language.

import type { Language } from "../../text";

export function installerSizeText(sizeBytes: number): string {
  return `${Math.round(sizeBytes / 1024 / 1024)} MB`;
}

/** Enough of the checksum to compare by eye with the one on the download page. */
export function checksumStart(sha256: string): string {
  return sha256.slice(0, 16);
}

/** The notes in `language`, else in Chinese, else in English; a language with no lines counts as absent. */
export function releaseNoteLines(notes: Record<string, string[]>, language: Language): string[] {
  for (const code of [language, "zh", "en"]) {
    const lines = notes[code];
    if (lines !== undefined && lines.length > 0) return lines;
  }
  return [];
}
