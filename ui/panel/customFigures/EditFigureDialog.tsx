// Renames a custom figure or changes its description; its display configuration stays as it is.
// A failed save is shown in the dialog, which stays open.

import { useState } from "react";
import { FigureTextFields } from "./FigureTextFields";
import type { CustomFigureRecord } from "../../catalogue";
import { invoke } from "../../platform";
import { errorMessageOf } from "../../shared/errorMessage";
import { useCustomFigureStore } from "../../state";
import { Modal } from "../frame/Modal";
import { useTexts } from "../useTexts";

const TITLE_ID = "edit-figure-title";

export function EditFigureDialog({ record, onClose }: { record: CustomFigureRecord; onClose(): void }) {
  const t = useTexts().customFigures;
  const [name, setName] = useState(record.name);
  const [description, setDescription] = useState(record.description);
  const [saving, setSaving] = useState(false);
  const [error, setError] = useState<string | null>(null);

  const save = async () => {
    setSaving(true);
    try {
      await invoke("update_custom_figure_metadata", { id: record.id, name, description, displayConfig: record.displayConfig });
    } catch (failure) {
      setError(errorMessageOf(failure));
      setSaving(false);
      return;
    }
    await useCustomFigureStore.getState().refresh();
    onClose();
  };

  return (
    <Modal labelledBy={TITLE_ID} onClose={onClose} closeOnBackdrop={false} className="edit-figure">
      <h2 id={TITLE_ID} className="dialog-title">
        {t.editTitle}
      </h2>
      <FigureTextFields name={name} description={description} onName={setName} onDescription={setDescription} descriptionRows={4} />
      {error !== null && (
        <p className="field__error" role="alert">
          {error}
        </p>
      )}
      <div className="dialog-actions">
        <button type="button" className="pill-button" onClick={onClose}>
          {t.close}
        </button>
        <button type="button" className="pill-button pill-button--filled" disabled={saving || name.trim() === ""} onClick={() => void save()}>
          {saving ? t.saving : t.saveChanges}
        </button>
      </div>
    </Modal>
  );
}
