// One of the user's figures in the custom figures section: its picture (or letter tile), name,
// description or source file, and the buttons that display, edit, locate, export and delete it.

import type { CustomFigureRecord } from "../../catalogue";
import { CustomFigureFace } from "../library/CustomFigureCard";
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
  const c = useTexts().customFigures;
  return (
    <article className={`library-card managed-card${displaying ? " library-card--selected" : ""}`} data-custom-id={record.id} aria-label={record.name}>
      <div className="library-card__body library-card__body--static">
        <CustomFigureFace record={record} displaying={displaying} />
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
