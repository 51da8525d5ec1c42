// Catalogue records in the interface language. The catalogue's own texts are Chinese; in English
// a copy takes its name and description from the English tables, and a record without an English
// entry is shown as stored.

import {
  englishAccessoryBaseText,
  englishBuiltInBaseText,
  englishFigureText,
  englishThemeText,
  type LocalizedText,
} from "./englishCatalogueText";
import type { Language } from "../text";

interface Named {
  id: string;
  name: string;
  description?: string | null;
}

function withEnglish<T extends Named>(record: T, language: Language, ...tables: Readonly<Record<string, LocalizedText>>[]): T {
  if (language !== "en") return record;
  const english = tables.map((table) => table[record.id]).find((entry) => entry !== undefined);
  if (english === undefined) return record;
  return {
    ...record,
    name: english.name,
    ...(english.description !== "" ? { description: english.description } : {}),
  };
}

/** Catalogue figures and display figures alike. */
export function localizeFigure<T extends Named>(record: T, language: Language): T {
  return withEnglish(record, language, englishFigureText);
}

export function localizeAccessory<T extends Named>(record: T, language: Language): T {
  return withEnglish(record, language, englishAccessoryBaseText, englishBuiltInBaseText);
}

export function localizeTheme<T extends Named>(record: T, language: Language): T {
  return withEnglish(record, language, englishThemeText);
}

export function localizeBase<T extends Named>(record: T, language: Language): T {
  return withEnglish(record, language, englishBuiltInBaseText, englishAccessoryBaseText);
}
