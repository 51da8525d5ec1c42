// Rules for turning a figure's model path into the address the loader fetches.

import { ASSET_URL_PREFIXES } from "../platform/assetUrl";

/**
 * True for a path that names a file on disk and still has to become an asset address.
 * Addresses served by the document itself ("/..."), web and blob addresses and addresses
 * that already are asset addresses are not local file paths.
 */
export function isLocalFilePath(path: string): boolean {
  if (path === "") return false;
  if (path.startsWith("/") || path.startsWith("http") || path.startsWith("blob:")) return false;
  return !ASSET_URL_PREFIXES.some((prefix) => path.startsWith(prefix));
}

/**
 * Adds the load nonce to an address served by the document, so a retry fetches the file
 * again instead of reusing the cached failure. Other addresses are returned unchanged.
 */
export function withLoadNonce(url: string, nonce: number): string {
  if (nonce === 0 || !url.startsWith("/")) return url;
  return `${url}${url.includes("?") ? "&" : "?"}v=${nonce}`;
}
