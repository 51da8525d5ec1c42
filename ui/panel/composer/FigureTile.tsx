// One figure of the composer's grid: its picture (or emoji) and name; pressed while it is in the showcase.

import type { ComposerFigure } from "./composerFigures";
import { Thumbnail } from "../library/Thumbnail";
// The thumbnail's box and fallback are styled with the library's cards.
import "../library/LibraryScreen.css";

export interface FigureTileProps {
  figure: ComposerFigure;
  member: boolean;
  onToggle(): void;
}

export function FigureTile({ figure, member, onToggle }: FigureTileProps) {
  return (
    <button type="button" className="composer-figure" data-figure-id={figure.id} aria-pressed={member} onClick={onToggle}>
      <Thumbnail
        src={figure.picture}
        // As wide as .composer-figure__picture.
        size={52}
        className="composer-figure__picture"
        fallback={<span className="composer-figure__emoji">{figure.emoji}</span>}
      />
      <span className="composer-figure__name" title={figure.name}>
        {figure.name}
      </span>
      {member && (
        <span className="composer-figure__check" aria-hidden="true">
          ✓
        </span>
      )}
    </button>
  );
}
