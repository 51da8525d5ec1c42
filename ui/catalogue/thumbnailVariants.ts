// A figure thumbnail of the catalogue (/models/<id>/thumbnail.png, 512 x 512) has smaller copies beside
// it, made by tools/content/thumbnails/variants. A card offers all of them, so that WebKit decodes the
// smallest copy that is sharp at the card's size and pixel ratio: a decoded 512 x 512 picture holds 1 MiB
// in the web process, and the composer shows all 31 figures at 52 pixels.

/** The widths of the smaller copies, in pixels. */
export const THUMBNAIL_VARIANT_WIDTHS = [128, 256] as const;
const FULL_WIDTH = 512;

const CATALOGUE_THUMBNAIL = /^\/models\/[^/]+\/thumbnail\.png$/;

/** "/models/a/thumbnail.png" and 128 give "/models/a/thumbnail-128.png". */
export function thumbnailVariantPath(path: string, width: number): string {
  return path.replace(/\.png$/, `-${width}.png`);
}

/** The `srcset` of a catalogue thumbnail with its copies; undefined for any other picture. */
export function thumbnailSrcSet(path: string): string | undefined {
  if (!CATALOGUE_THUMBNAIL.test(path)) return undefined;
  const copies = THUMBNAIL_VARIANT_WIDTHS.map((width) => `${thumbnailVariantPath(path, width)} ${width}w`);
  return [...copies, `${path} ${FULL_WIDTH}w`].join(", ");
}
