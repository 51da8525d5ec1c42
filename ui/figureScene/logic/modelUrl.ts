// Rules for turning a figure's model path into the address the loader fetches.

import { ASSET_URL_PREFIXES } from "../../platform/assetUrl";

/**
 * Folders the document serves itself. A catalogue model path ("/models/<id>/model.glb") is a
 * name in these folders; any other absolute path is a file on disk, which on Linux and macOS
 * starts with "/" just the same ("/home/u/.local/share/…/models/x/model.glb").
 */
export const DOCUMENT_FOLDERS = ["/models/", "/assets/", "/tutorials/", "/theme-packs/"] as const;

export function isDocumentPath(path: string): boolean {
  return DOCUMENT_FOLDERS.some((folder) => path.startsWith(folder));
}

/**
 * True for a path that names a file on disk and still has to become an asset address: a
 * Windows or relative path, or an absolute POSIX path outside the document's own folders.
 * Document addresses, web and blob addresses and asset addresses are not local file paths.
 */
export function isLocalFilePath(path: string): boolean {
  if (path === "") return false;
  if (path.startsWith("/")) return !isDocumentPath(path);
  if (path.startsWith("http") || path.startsWith("blob:")) return false;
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
