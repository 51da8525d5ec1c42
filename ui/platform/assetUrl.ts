// Local files reach the web view through an asset address: the shell's asset origin, a
// slash, and the whole absolute path encoded as ONE URI component, so separators, "#" and
// "?" in the path can never be read as URL structure.

/** Addresses starting with one of these are served from local files by the shell. */
export const ASSET_URL_PREFIXES = ["asset:", "http://asset.localhost", "https://asset.localhost"] as const;

/** Origin of the asset protocol in the Windows web view (secure-scheme option off). */
export const DEFAULT_ASSET_ORIGIN = "http://asset.localhost";

/** Origin of the desktop shell's custom asset scheme. */
export const DESKTOP_ASSET_ORIGIN = "asset://localhost";

export function isAssetUrl(url: string): boolean {
  return ASSET_URL_PREFIXES.some((prefix) => url.startsWith(prefix));
}

/**
 * Builds the address of a local file. The browser shell checks a per-run token on every
 * request, including asset requests, so it travels as a query parameter there.
 */
export function buildAssetUrl(origin: string, path: string, token?: string): string {
  const url = `${origin}/${encodeURIComponent(path)}`;
  return token === undefined ? url : `${url}?token=${encodeURIComponent(token)}`;
}
