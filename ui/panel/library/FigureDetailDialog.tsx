// A figure's details: the large picture, name and description, and one wide button that shows,
// downloads or retries it.

import { AssetActionButton } from "./AssetActionButton";
import type { FigureView } from "./FigureCard";
import { Thumbnail } from "./Thumbnail";
import { Modal } from "../frame/Modal";
import { useTexts } from "../useTexts";

const TITLE_ID = "figure-detail-title";

export interface FigureDetailDialogProps extends FigureView {
  onAction(): void;
  onClose(): void;
}

export function FigureDetailDialog(props: FigureDetailDialogProps) {
  const { figure, name, description, availability, percent, displaying, onAction, onClose } = props;
  const t = useTexts();
  return (
    <Modal labelledBy={TITLE_ID} onClose={onClose} className="figure-detail">
      <div className="figure-detail__head">
        <div>
          <div className="eyebrow">{t.collection.freeFigure}</div>
          <h2 id={TITLE_ID} className="dialog-title">
            {name}
          </h2>
        </div>
        <button type="button" className="figure-detail__close" aria-label={t.actions.closeDetail} onClick={onClose}>
          ×
        </button>
      </div>
      <Thumbnail
        src={figure.thumbnail_path}
        size={400}
        className="figure-detail__picture"
        fallback={<span className="figure-detail__emoji">{figure.thumbnail_emoji || t.collection.figureFallback}</span>}
      />
      {description && <p className="dialog-text">{description}</p>}
      <AssetActionButton
        availability={availability}
        percent={percent}
        onClick={onAction}
        readyLabel={displaying ? t.collection.showThisFigure : undefined}
        wide
      />
    </Modal>
  );
}
