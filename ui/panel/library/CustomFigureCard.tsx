// One of the user's own figures in the library: its thumbnail (or a letter tile), name and
// description or source file; the card and its button both put it on the desktop.

import { Thumbnail } from "./Thumbnail";
import { useCustomThumbnail } from "./useCustomThumbnail";
import { PRODUCT_NAME } from "../frame/PanelHeader";
import { useTexts } from "../useTexts";
import type { CustomFigureRecord } from "../../catalogue";

/** The tile letter: the name's first character in upper case, or the product's initial for a blank name. */
export function letterTileOf(name: string): string {
  const first = Array.from(name.trim())[0];
  return first === undefined ? PRODUCT_NAME.charAt(0) : first.toUpperCase();
}

export interface CustomFigureCardProps {
  record: CustomFigureRecord;
  displaying: boolean;
  onShow(): void;
}

/** What a custom figure's card shows of it: its picture or letter tile, name, description or source file, and badge. */
export function CustomFigureFace({ record, displaying }: { record: CustomFigureRecord; displaying: boolean }) {
  const t = useTexts();
  const thumbnail = useCustomThumbnail(record);
  return (
    <>
      <span className="library-card__media">
        <Thumbnail src={thumbnail} fallback={<span className="library-card__letter">{letterTileOf(record.name)}</span>} />
        {displaying && <span className="badge badge--ink library-card__flag">{t.collection.displaying}</span>}
      </span>
      <span className="library-card__name" title={record.name}>
        {record.name}
      </span>
      <span className="library-card__description">{record.description || record.sourceFileName}</span>
      <span className="library-card__badges">
        <span className="badge badge--muted">{t.customFigures.localBadge}</span>
      </span>
    </>
  );
}

export function CustomFigureCard({ record, displaying, onShow }: CustomFigureCardProps) {
  const t = useTexts();
  return (
    <article className={`library-card${displaying ? " library-card--selected" : ""}`} data-custom-id={record.id}>
      <button type="button" className="library-card__body" onClick={onShow}>
        <CustomFigureFace record={record} displaying={displaying} />
      </button>
      <button
        type="button"
        className="asset-action asset-action--ready"
        onClick={(event) => {
          event.stopPropagation();
          onShow();
        }}
      >
        {t.customFigures.display}
      </button>
    </article>
  );
}
