// Renames a custom figure or changes its description, and for its motions: which clip plays at rest
// and which on a click, and (for a VRM avatar) the VRM animations added to it. Its display
// configuration stays as it is. A failed save is shown in the dialog, which stays open.

import { AvatarFacts } from "./AvatarFacts";
import { FigureMotions } from "./FigureMotions";
import { FigureTextFields } from "./FigureTextFields";
import { useEditFigure } from "./useEditFigure";
import type { CustomFigureRecord } from "../../catalogue";
import { Modal } from "../frame/Modal";
import { useTexts } from "../useTexts";

const TITLE_ID = "edit-figure-title";

export function EditFigureDialog({ record, onClose }: { record: CustomFigureRecord; onClose(): void }) {
  const t = useTexts().customFigures;
  const edit = useEditFigure(record, onClose);
  const { name, setName, description, setDescription } = edit.fields;
  const { details } = edit.state;

  return (
    <Modal labelledBy={TITLE_ID} onClose={onClose} closeOnBackdrop={false} className="edit-figure">
      <h2 id={TITLE_ID} className="dialog-title">
        {t.editTitle}
      </h2>
      {details.status === "ready" && details.details.vrm !== null && <AvatarFacts facts={details.details.vrm} />}
      <FigureTextFields name={name} description={description} onName={setName} onDescription={setDescription} descriptionRows={3} />
      <FigureMotions edit={edit} />
      {edit.error !== null && (
        <p className="field__error" role="alert">
          {edit.error}
        </p>
      )}
      <div className="dialog-actions">
        <button type="button" className="pill-button" onClick={onClose}>
          {t.close}
        </button>
        <button
          type="button"
          className="pill-button pill-button--filled"
          disabled={edit.saving || edit.state.motionBusy !== null || name.trim() === ""}
          onClick={() => void edit.save()}
        >
          {edit.saving ? t.saving : t.saveChanges}
        </button>
      </div>
    </Modal>
  );
}
