import { describe, expect, it } from "vitest";
import manifest from "../../assets/models/manifest.json";
import { THUMBNAIL_VARIANT_WIDTHS, thumbnailSrcSet, thumbnailVariantPath } from "./thumbnailVariants";

/** The copies committed beside the thumbnails, as the document addresses them (their pictures are
 * checked by the content test). */
const committedCopies = new Set(
  Object.keys(import.meta.glob("../../assets/models/*/thumbnail-*.png")).map((file) => file.replace("../../assets", "")),
);

describe("thumbnail copies", () => {
  it("offers a catalogue thumbnail with its copies, smallest first", () => {
    expect(thumbnailSrcSet("/models/tesso1/thumbnail.png")).toBe(
      "/models/tesso1/thumbnail-128.png 128w, /models/tesso1/thumbnail-256.png 256w, /models/tesso1/thumbnail.png 512w",
    );
  });

  it.each([
    ["a custom figure's cover", "asset://localhost/%2Fhome%2Fu%2Fthumbnail.png"],
    ["an accessory picture", "/models/tesso/accessories/base-01-bamboo-letter.png"],
    ["a picture of another kind", "/models/tesso1/thumbnail.webp"],
  ])("offers %s as it is", (_, path) => {
    expect(thumbnailSrcSet(path)).toBeUndefined();
  });

  it("offers only copies that are committed, for every figure", () => {
    const offered = manifest.figures.flatMap((figure) => {
      expect(thumbnailSrcSet(figure.thumbnail_path), figure.id).toBeDefined();
      return THUMBNAIL_VARIANT_WIDTHS.map((width) => thumbnailVariantPath(figure.thumbnail_path, width));
    });
    expect(offered.filter((path) => !committedCopies.has(path))).toEqual([]);
    expect(committedCopies.size).toBe(offered.length);
  });
});
