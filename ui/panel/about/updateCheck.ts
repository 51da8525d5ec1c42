// Asking the official asset host whether a newer release exists for this platform, and handing its
// installer's address to the system's browser. The application never downloads or runs an installer
// itself.

import { hostNameOf, isInstallerAddress } from "./downloadAddress";
import { readUpdateManifest, type UpdateManifest } from "./updateManifest";
import { compareVersions } from "./versionOrder";
import { assetBaseAddress } from "../library/assetBase";
import { downloadUrlFor } from "../library/downloadUrl";
import { openUrl } from "../../platform";
import { errorMessageOf } from "../../shared/errorMessage";
import { logger } from "../../shared/logger";
import type { UserPlatform } from "./userPlatform";

export type UpdateCheckResult =
  | { status: "available" | "current"; manifest: UpdateManifest }
  | { status: "error"; message: string };

const MANIFEST_PATHS = { windows: "releases/latest.json", macos: "releases/macos/latest.json" } as const;

/** Fetches and reads the manifest of `platform` and compares its version with `currentVersion`. */
export async function checkForUpdate(
  platform: "windows" | "macos",
  currentVersion: string,
  now: number = Date.now(),
): Promise<UpdateCheckResult> {
  try {
    const base = await assetBaseAddress();
    const address = downloadUrlFor(MANIFEST_PATHS[platform], base);
    if (!address.ok) return { status: "error", message: "The asset host's address is unknown" };
    // The time in the query gets past caches between here and the host that ignore no-store.
    const response = await fetch(`${address.url}?t=${now}`, { cache: "no-store" });
    if (!response.ok) return { status: "error", message: `Update manifest request failed: ${response.status}` };
    const reading = readUpdateManifest(await response.json(), platform, hostNameOf(base));
    if (!reading.ok) return { status: "error", message: reading.error };
    const newer = compareVersions(reading.manifest.version, currentVersion) > 0;
    return { status: newer ? "available" : "current", manifest: reading.manifest };
  } catch (error) {
    return { status: "error", message: errorMessageOf(error) };
  }
}

/**
 * Opens the installer of an available update with the system's handler, `onOpening` told while the
 * system is asked. False when there is nothing to open, the address is refused or opening failed.
 */
export async function openUpdateDownload(
  platform: UserPlatform,
  result: UpdateCheckResult | null,
  onOpening: (opening: boolean) => void,
): Promise<boolean> {
  if (platform === "other" || result?.status !== "available") return false;
  const address = result.manifest.downloadUrl;
  // Checked again where it is used, so only a checked address can ever reach the system's browser.
  if (!isInstallerAddress(address, platform, hostNameOf(await assetBaseAddress()))) return false;
  onOpening(true);
  try {
    await openUrl(address);
    return true;
  } catch (error) {
    logger.warn("Failed to open the update download", error);
    return false;
  } finally {
    onOpening(false);
  }
}
