// The core writes its inspection findings and import refusals in English, and stored files and other
// callers read those exact texts; the wizard says them in the user's language. Each text the core
// writes is matched here by its pattern to a text-table entry, the values it carries (numbers,
// extension names, the parser's message) filling the entry's placeholders, with the advice that
// fits. A text no pattern knows is shown as the core wrote it.

import { fillText, texts, type Language, type TextTable } from "../../text";
import { groupedNumber, sizeText } from "./fileCheckSummary";

type Findings = TextTable["fileFindings"];
type Values = Record<string, string>;

interface FindingPattern {
  /** The core's text, its values in named groups. */
  pattern: RegExp;
  finding: keyof Findings["findings"];
  advice?: keyof Findings["advice"];
  /** The placeholders' values from the groups, when they are not the groups themselves. */
  values?(groups: Values, language: Language): Values;
}

const PATTERNS: readonly FindingPattern[] = [
  { pattern: /^File is above the recommended (?<mib>\d+) MiB range$/, finding: "aboveRecommendedSize", advice: "makeSmaller" },
  { pattern: /^File is above (?<mib>\d+) MiB and requires explicit confirmation$/, finding: "needsConfirmation", advice: "makeSmaller" },
  {
    pattern: /^File exceeds the (?<bytes>\d+) byte import limit$/,
    finding: "aboveImportLimit",
    advice: "makeSmaller",
    values: ({ bytes = "" }, language) => ({ limit: sizeText(Number(bytes)), bytes: groupedNumber(Number(bytes), language) }),
  },
  { pattern: /^GLB header is shorter than (?<bytes>\d+) bytes: (?<detail>.*)$/s, finding: "headerTooShort", advice: "exportAgain" },
  { pattern: /^Expected GLB magic glTF$/, finding: "notGlbMagic", advice: "exportAgain" },
  { pattern: /^Expected glTF 2\.0, received version (?<version>\d+)$/, finding: "wrongGltfVersion", advice: "exportGltf2" },
  { pattern: /^GLB declared (?<declared>\d+) bytes but file has (?<actual>\d+)$/, finding: "declaredLength", advice: "exportAgain" },
  { pattern: /^GLB has a truncated chunk header$/, finding: "truncatedChunkHeader", advice: "exportAgain" },
  { pattern: /^GLB chunk at (?<offset>\d+) is not 4-byte aligned$/, finding: "misalignedChunk", advice: "exportAgain" },
  { pattern: /^GLB chunk at (?<offset>\d+) exceeds the declared file length$/, finding: "chunkBeyondEnd", advice: "exportAgain" },
  { pattern: /^GLB JSON chunk is too large$/, finding: "jsonTooLarge" },
  { pattern: /^GLB JSON chunk has more than (?<count>\d+) values$/, finding: "tooManyJsonValues" },
  { pattern: /^GLB JSON chunk is invalid: (?<detail>.*)$/s, finding: "invalidJson", advice: "exportAgain" },
  { pattern: /^GLB has no JSON chunk$/, finding: "noJsonChunk", advice: "exportAgain" },
  // The core writes "missing" for an absent version; a version written as "missing" reads the same.
  { pattern: /^Expected asset\.version 2\.0, received missing$/, finding: "missingAssetVersion", advice: "exportGltf2" },
  // The version is the file's own text, shown as written even when it is all digits.
  {
    pattern: /^Expected asset\.version 2\.0, received (?<version>.*)$/s,
    finding: "wrongAssetVersion",
    advice: "exportGltf2",
    values: (groups) => groups,
  },
  { pattern: /^GLB contains no scenes$/, finding: "noScenes", advice: "includeMeshes" },
  { pattern: /^GLB contains no meshes$/, finding: "noMeshes", advice: "includeMeshes" },
  { pattern: /^Unsupported required extensions: (?<extensions>.+)$/s, finding: "unsupportedExtensions", advice: "withoutExtensions" },
  { pattern: /^GLB relies on external buffers or images$/, finding: "externalResources", advice: "selfContained" },
  // The reason is the core's own reading of the VRM data, shown as written like a parser's message.
  {
    pattern: /^VRM data cannot be used \((?<reason>.*)\); the model will be shown as a plain glTF figure$/s,
    finding: "unusableVrm",
    advice: "exportAvatarAgain",
    values: (groups) => groups,
  },
  { pattern: /^Select a \.glb or \.vrm file$/, finding: "notModelFile" },
  { pattern: /^Selected path is not a file$/, finding: "notAFile" },
];

// A refused import: the staged copy's findings joined by "; ", or a failure of the copy itself.
const NOT_IMPORTABLE = /^The selected GLB cannot be imported: (?<findings>.*)$/s;
const JOINED_FINDINGS = "; ";

export interface DescribedFinding {
  text: string;
  /** What helps, or null where there is nothing to advise. */
  advice: string | null;
}

const matchOf = (coreText: string) => {
  for (const entry of PATTERNS) {
    const match = entry.pattern.exec(coreText);
    if (match !== null) return { entry, groups: { ...match.groups } as Values };
  }
  return null;
};

// Counts and offsets read as the language groups its digits; names and messages stay as written.
const groupedValues = (groups: Values, language: Language): Values =>
  Object.fromEntries(Object.entries(groups).map(([name, value]) => [name, /^\d+$/.test(value) ? groupedNumber(Number(value), language) : value]));

/** One finding of the inspection (a warning or an error) in `language`, with its advice. */
export function describeFinding(coreText: string, language: Language): DescribedFinding {
  const matched = matchOf(coreText);
  if (matched === null) return { text: coreText, advice: null };
  const { entry, groups } = matched;
  const table = texts(language).fileFindings;
  const values = entry.values?.(groups, language) ?? groupedValues(groups, language);
  return {
    text: fillText(table.findings[entry.finding], values),
    advice: entry.advice === undefined ? null : fillText(table.advice[entry.advice], values),
  };
}

/** Findings in `language`, each advice given once: with the first finding it helps. */
export function describeFindings(coreTexts: readonly string[], language: Language): DescribedFinding[] {
  const advised = new Set<string>();
  return coreTexts.map((coreText) => {
    const { text, advice } = describeFinding(coreText, language);
    if (advice === null || advised.has(advice)) return { text, advice: null };
    advised.add(advice);
    return { text, advice };
  });
}

/**
 * The core's findings joined by "; " split back into findings. A parser's message may hold "; " itself,
 * so a piece that is no finding of its own continues the one before.
 */
function splitFindings(joined: string): string[] {
  const findings: string[] = [];
  for (const piece of joined.split(JOINED_FINDINGS)) {
    const last = findings.length - 1;
    if (last >= 0 && matchOf(piece) === null) findings[last] += JOINED_FINDINGS + piece;
    else findings.push(piece);
  }
  return findings;
}

/** A core error as the wizard's error box says it: the findings of a refused import, then their advice. */
export function describeCoreError(coreText: string, language: Language): string {
  const table = texts(language).fileFindings;
  const refused = NOT_IMPORTABLE.exec(coreText);
  const described = describeFindings(refused === null ? [coreText] : splitFindings(refused.groups?.findings ?? ""), language);
  const line = described.map(({ text }) => text).join(table.separator);
  const sentence = refused === null ? line : fillText(table.notImportable, { findings: line });
  const advice = described.flatMap(({ advice }) => (advice === null ? [] : [advice]));
  return advice.length === 0 ? sentence : fillText(table.withAdvice, { finding: sentence, advice: advice.join(" ") });
}
