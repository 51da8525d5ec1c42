// A VRM avatar's facts as the section states them: "VRM 1.0" and lines of the avatar's name, its
// authors and its licence in plain words of the user's language. A licence value the VRM formats do
// not define is shown as the file wrote it; a value the file leaves out gives no line.

import type { VrmFacts } from "./vrmFacts";
import { fillText, texts, type Language, type TextTable } from "../../text";

type AvatarTexts = TextTable["customFigureAvatar"];

export interface AvatarFactLine {
  label: string;
  value: string;
  /** An address, shown as a link. */
  isAddress: boolean;
}

export interface AvatarSummary {
  /** "VRM 1.0" or "VRM 0.x". */
  heading: string;
  lines: AvatarFactLine[];
  /** Said when no licence line is there. */
  noLicence: string | null;
}

/** The plain words of a known value of one of the licence's fields, else the value as written. */
function wordsFor<Words extends Record<string, string>>(words: Words, value: string): string {
  return Object.hasOwn(words, value) ? (words[value] ?? value) : value;
}

function line(label: string, value: string | null, isAddress = false): AvatarFactLine[] {
  return value === null || value === "" ? [] : [{ label, value, isAddress }];
}

function licenceLines(facts: VrmFacts, t: AvatarTexts): AvatarFactLine[] {
  const worded = (words: Record<string, string>, value: string | null) => (value === null ? null : wordsFor(words, value));
  if (facts.version === "1.0") {
    return [
      ...line(t.usePermission, worded(t.avatarPermission, facts.avatarPermission)),
      ...line(t.commercialUse, worded(t.commercialUsage, facts.commercialUsage)),
      ...line(t.licence, facts.licenseUrl, true),
    ];
  }
  return [...line(t.usePermission, worded(t.allowedUserName, facts.allowedUserName)), ...line(t.licence, worded(t.licenseName, facts.licenseName))];
}

export function avatarSummary(facts: VrmFacts, language: Language): AvatarSummary {
  const t = texts(language).customFigureAvatar;
  const authors = facts.authors.filter((author) => author !== "").join(t.authorSeparator);
  const licence = licenceLines(facts, t);
  return {
    heading: fillText(t.version, { version: facts.version }),
    lines: [...line(t.name, facts.name ?? t.unnamed), ...line(t.authors, authors), ...licence],
    noLicence: licence.length === 0 ? t.notStated : null,
  };
}
