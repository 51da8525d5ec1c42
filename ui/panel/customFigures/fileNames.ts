// The names the custom figures section proposes: a new figure's name from its file, and the file
// name of an exported package.

export const NAME_MAX_CHARACTERS = 80;
export const DESCRIPTION_MAX_CHARACTERS = 1000;
export const PACKAGE_EXTENSION = ".tessofigure";

/** The file name without its folders (either separator) and without a trailing ".glb" or ".vrm" of any case, cut to 80 characters. */
export function proposedFigureName(path: string): string {
  const fileName = path.split(/[/\\]/).pop() ?? "";
  const stem = fileName.replace(/\.(glb|vrm)$/i, "");
  return Array.from(stem).slice(0, NAME_MAX_CHARACTERS).join("");
}

/** The figure's name with each character that file systems refuse replaced by a hyphen, as a package file name. */
export function packageFileName(figureName: string): string {
  return figureName.replace(/[<>:"/\\|?*\u0000-\u001f]/g, "-") + PACKAGE_EXTENSION;
}

/** The chosen destination, with the package extension appended unless it already ends in it (any case). */
export function withPackageExtension(path: string): string {
  return path.toLowerCase().endsWith(PACKAGE_EXTENSION) ? path : path + PACKAGE_EXTENSION;
}
