// A catalogue figure in the library: picture, name, description and badges open the detail
// dialog; the action button shows, downloads or retries.

import { AssetActionButton } from "./AssetActionButton";
import type { Availability } from "./availability";
import { Thumbnail } from "./Thumbnail";
import { useTexts } from "../useTexts";
import type { CatalogueFigure } from "../../catalogue";

/** What the card and the detail dialog show of a catalogue figure. */
export interface FigureView {
  figure: CatalogueFigure;
  /** Name and description in the interface language. */
  name: string;
  description: string | null;
  availability: Availability;
  percent: number;
  displaying: boolean;
}

export interface FigureCardProps extends FigureView {
  onOpen(): void;
  onAction(): void;
}

export function FigureCard({ figure, name, description, availability, percent, displaying, onOpen, onAction }: FigureCardProps) {
  const t = useTexts();
  return (
    <article className={`library-card${displaying ? " library-card--selected" : ""}`} data-figure-id={figure.id}>
      <button type="button" className="library-card__body" onClick={onOpen}>
        <span className="library-card__media">
          <Thumbnail
            src={figure.thumbnail_path}
            fallback={<span className="library-card__emoji">{figure.thumbnail_emoji || t.collection.figureFallback}</span>}
          />
          {displaying && <span className="badge badge--ink library-card__flag">{t.collection.displaying}</span>}
        </span>
        <span className="library-card__name">{name}</span>
        {description && <span className="library-card__description">{description}</span>}
        <span className="library-card__badges">
          <span className="badge">{t.collection.freeAsset}</span>
        </span>
      </button>
      <AssetActionButton availability={availability} percent={percent} onClick={onAction} />
    </article>
  );
}
