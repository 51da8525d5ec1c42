// The interface's text tables, one per language, with the same nested keys. Screens take the
// table of the current `language` and fill `{name}` placeholders with `fillText`.
import { aboutEn, aboutZh } from "./about";
import { composerEn, composerZh } from "./composer";
import { customFiguresEn, customFiguresZh } from "./customFigures";
import { customFiguresAvatarEn, customFiguresAvatarZh } from "./customFiguresAvatar";
import { customFiguresMotionsEn, customFiguresMotionsZh } from "./customFiguresMotions";
import { displayEn, displayZh } from "./display";
import { frameEn, frameZh } from "./frame";
import { fileFindingsEn, fileFindingsZh } from "./fileFindings";
import { libraryEn, libraryZh } from "./library";
import { musicEn, musicZh } from "./music";
import { seriesEn, seriesZh } from "./series";
import { settingsEn, settingsZh } from "./settings";
import { showShortcutEn, showShortcutZh } from "./showShortcut";
import { showOnEn, showOnZh } from "./showOn";
import { startupEn, startupZh } from "./startup";
import type { Language, TextsOf } from "./textTable";
import { tutorialsEn, tutorialsZh } from "./tutorials";

const zh = {
  ...frameZh,
  ...libraryZh,
  ...seriesZh,
  ...customFiguresZh,
  ...customFiguresAvatarZh,
  ...customFiguresMotionsZh,
  ...fileFindingsZh,
  ...tutorialsZh,
  ...musicZh,
  ...composerZh,
  ...settingsZh,
  ...showShortcutZh,
  ...aboutZh,
  ...startupZh,
  ...displayZh,
  ...showOnZh,
} as const;

export type TextTable = TextsOf<typeof zh>;

const en: TextTable = {
  ...frameEn,
  ...libraryEn,
  ...seriesEn,
  ...customFiguresEn,
  ...customFiguresAvatarEn,
  ...customFiguresMotionsEn,
  ...fileFindingsEn,
  ...tutorialsEn,
  ...musicEn,
  ...composerEn,
  ...settingsEn,
  ...showShortcutEn,
  ...aboutEn,
  ...startupEn,
  ...displayEn,
  ...showOnEn,
};

const tables: Readonly<Record<Language, TextTable>> = { zh, en };

/** The text table of a language. */
export function texts(language: Language): TextTable {
  return tables[language];
}

export { fillText } from "./fillText";
export type { Language } from "./textTable";
