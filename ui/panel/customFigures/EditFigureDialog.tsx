// Renames a custom figure or changes its description; its display configuration stays as it is.
// A failed save is shown in the dialog, which stays open.

import { useState } from "react";
import { DESCRIPTION_MAX_CHARACTERS, NAME_MAX_CHARACTERS } from "./fileNames";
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
      <label className="field">
        <span className="field__label">{t.name}</span>
        <input className="field__input" value={name} maxLength={NAME_MAX_CHARACTERS} onChange={(event) => setName(event.target.value)} />
      </label>
      <label className="field">
        <span className="field__label">{t.description}</span>
        <textarea
          className="field__input field__input--multiline"
          rows={4}
          value={description}
          maxLength={DESCRIPTION_MAX_CHARACTERS}
          onChange={(event) => setDescription(event.target.value)}
        />
      </label>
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
