// The update manifest the official asset host publishes for each platform, read from untrusted JSON:
// the fields the about page needs, each checked for its type, and the installer address checked
// before anything can open it.

import { isInstallerAddress } from "./downloadAddress";

export interface UpdateManifest {
  version: string;
  releaseDate: string;
  downloadUrl: string;
  installerFileName: string;
  sizeBytes: number;
  sha256?: string;
  /** Language code → note lines; languages with anything but a list of texts are left out. */
  notes: Record<string, string[]>;
}

export type ManifestReading = { ok: true; manifest: UpdateManifest } | { ok: false; error: string };

const MANIFEST_NOT_OBJECT = "Update manifest is not an object";
const MANIFEST_MISSING_FIELDS = "Update manifest is missing required fields";
const MANIFEST_NOT_UNIVERSAL = "macOS update manifest is missing Universal metadata";

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);

function noteLists(value: unknown): Record<string, string[]> {
  if (!isRecord(value)) return {};
  const lists = Object.entries(value).filter(
    (entry): entry is [string, string[]] => Array.isArray(entry[1]) && entry[1].every((line) => typeof line === "string"),
  );
  return Object.fromEntries(lists);
}

/** Reads a parsed manifest for `platform`, whose installer must lie on the host named `officialHost`. */
export function readUpdateManifest(value: unknown, platform: "windows" | "macos", officialHost: string): ManifestReading {
  if (!isRecord(value)) return { ok: false, error: MANIFEST_NOT_OBJECT };
  const { version, releaseDate, downloadUrl, installerFileName, sizeBytes, sha256 } = value;
  if (
    typeof version !== "string" ||
    typeof releaseDate !== "string" ||
    typeof downloadUrl !== "string" ||
    typeof installerFileName !== "string" ||
    typeof sizeBytes !== "number" ||
    !isInstallerAddress(downloadUrl, platform, officialHost)
  ) {
    return { ok: false, error: MANIFEST_MISSING_FIELDS };
  }
  // A macOS installer must run on both Intel and Apple silicon Macs.
  if (platform === "macos" && (value.platform !== "macos" || value.target !== "macos-universal")) {
    return { ok: false, error: MANIFEST_NOT_UNIVERSAL };
  }
  return {
    ok: true,
    manifest: {
      version,
      releaseDate,
      downloadUrl,
      installerFileName,
      sizeBytes,
      ...(typeof sha256 === "string" && sha256 !== "" ? { sha256 } : {}),
      notes: noteLists(value.notes),
    },
  };
}
