// A card's picture: loaded lazily into a box that keeps its size, and replaced by a fallback
// (an emoji, a letter or a colour tile) when there is no picture or it fails to load. A catalogue
// picture is offered with its smaller copies, of which WebKit decodes the one the card's size needs.

import { useState, type ReactNode } from "react";
import { thumbnailSrcSet } from "../../catalogue";

export interface ThumbnailProps {
  src: string | null | undefined;
  /** Shown instead of the picture; decorative, the card names the item. */
  fallback: ReactNode;
  className?: string;
  /** The picture's size on screen in CSS pixels: the layout's hint before it arrives, and what picks
   * the copy of a catalogue picture. */
  size?: number;
}

export function Thumbnail({ src, fallback, className = "", size = 240 }: ThumbnailProps) {
  const [failedSrc, setFailedSrc] = useState<string | null>(null);
  const showPicture = typeof src === "string" && src !== "" && failedSrc !== src;
  const srcSet = showPicture ? thumbnailSrcSet(src) : undefined;
  return (
    <span className={`thumbnail ${className}`}>
      {showPicture ? (
        <img
          className="thumbnail__image"
          src={src}
          srcSet={srcSet}
          sizes={srcSet === undefined ? undefined : `${size}px`}
          alt=""
          width={size}
          height={size}
          loading="lazy"
          draggable={false}
          onError={() => setFailedSrc(src)}
        />
      ) : (
        <span className="thumbnail__fallback" aria-hidden="true">
          {fallback}
        </span>
      )}
    </span>
  );
}
