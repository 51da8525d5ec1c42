// A card's picture: loaded lazily into a box that keeps its size, and replaced by a fallback
// (an emoji, a letter or a colour tile) when there is no picture or it fails to load.

import { useState, type ReactNode } from "react";

export interface ThumbnailProps {
  src: string | null | undefined;
  /** Shown instead of the picture; decorative, the card names the item. */
  fallback: ReactNode;
  className?: string;
  /** Pixel size hint for the browser's layout before the picture arrives. */
  size?: number;
}

export function Thumbnail({ src, fallback, className = "", size = 240 }: ThumbnailProps) {
  const [failedSrc, setFailedSrc] = useState<string | null>(null);
  const showPicture = typeof src === "string" && src !== "" && failedSrc !== src;
  return (
    <span className={`thumbnail ${className}`}>
      {showPicture ? (
        <img
          className="thumbnail__image"
          src={src}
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
