// One of the user's figures in the custom figures section: its picture (or letter tile), name,
// description or source file, and the buttons that display, edit, locate, export and delete it.

import type { CustomFigureRecord } from "../../catalogue";
import { letterTileOf } from "../library/CustomFigureCard";
import { Thumbnail } from "../library/Thumbnail";
import { useCustomThumbnail } from "../library/useCustomThumbnail";
import { useTexts } from "../useTexts";

export interface ManagedFigureCardProps {
  record: CustomFigureRecord;
  displaying: boolean;
  onDisplay(): void;
  onEdit(): void;
  onReveal(): void;
  onExport(): void;
  onDelete(): void;
}

export function ManagedFigureCard({ record, displaying, onDisplay, onEdit, onReveal, onExport, onDelete }: ManagedFigureCardProps) {
  const t = useTexts();
  const c = t.customFigures;
  const thumbnail = useCustomThumbnail(record);
  return (
    <article className={`library-card managed-card${displaying ? " library-card--selected" : ""}`} data-custom-id={record.id} aria-label={record.name}>
      <div className="library-card__body library-card__body--static">
        <span className="library-card__media">
          <Thumbnail src={thumbnail} fallback={<span className="library-card__letter">{letterTileOf(record.name)}</span>} />
          {displaying && <span className="badge badge--ink library-card__flag">{t.collection.displaying}</span>}
        </span>
        <span className="library-card__name" title={record.name}>
          {record.name}
        </span>
        <span className="library-card__description">{record.description || record.sourceFileName}</span>
        <span className="library-card__badges">
          <span className="badge badge--muted">{c.localBadge}</span>
        </span>
      </div>
      <button type="button" className={`asset-action${displaying ? " asset-action--ready" : ""}`} onClick={onDisplay}>
        {c.display}
      </button>
      <div className="managed-card__tools">
        <button type="button" className="managed-card__tool" onClick={onEdit}>
          {c.edit}
        </button>
        <button type="button" className="managed-card__tool" onClick={onReveal}>
          {c.reveal}
        </button>
        <button type="button" className="managed-card__tool" onClick={onExport}>
          {c.export}
        </button>
        <button type="button" className="managed-card__tool managed-card__tool--danger" onClick={onDelete}>
          {c.delete}
        </button>
      </div>
    </article>
  );
}
