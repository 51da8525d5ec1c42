// Asks before ending the program, since that also closes the display case and the music.

import { Modal } from "./Modal";
import { useTexts } from "../useTexts";

export const EXIT_TITLE_ID = "exit-confirm-title";

export function ExitDialog({ onCancel, onConfirm }: { onCancel(): void; onConfirm(): void }) {
  const t = useTexts();
  return (
    <Modal labelledBy={EXIT_TITLE_ID} onClose={onCancel}>
      <h2 id={EXIT_TITLE_ID} className="dialog-title">
        {t.exit.title}
      </h2>
      <p className="dialog-text">{t.exit.description}</p>
      <div className="dialog-actions">
        <button type="button" className="pill-button" onClick={onCancel}>
          {t.actions.cancel}
        </button>
        <button type="button" className="pill-button danger-button" onClick={onConfirm}>
          {t.actions.confirmExit}
        </button>
      </div>
    </Modal>
  );
}
