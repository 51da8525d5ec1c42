// The import wizard: choose a GLB and read the core's inspection, copy it into staging, tune it in
// the live preview and save it as a figure. It keeps its work against stray clicks outside it;
// its close button and Escape close it (not while a save is under way), giving back a staged copy
// that was never saved. In the browser shell the file comes from the browser's own picker, and the
// wizard shows how much of it has been sent.

import { useRef } from "react";
import { CoreErrorText } from "./CoreErrorText";
import { DIALOG_FILTERS } from "./dialogFilters";
import { PagePicker } from "./PagePicker";
import { FileCheckBox } from "./FileCheckBox";
import { PreviewStep } from "./PreviewStep";
import { useImportWizard } from "./useImportWizard";
import { fillText } from "../../text";
import { Modal } from "../frame/Modal";
import { useTexts } from "../useTexts";

const TITLE_ID = "import-wizard-title";

export function ImportWizard({ onClose }: { onClose(): void }) {
  const t = useTexts().customFigures;
  const wizard = useImportWizard();
  const { state, busy } = wizard;
  const picker = useRef<HTMLInputElement>(null);
  const previewing = state.prepared !== null && state.step !== "done";
  // A save under way finishes first: the staged copy is the core's until it answers.
  const saving = state.step === "saving";
  const close = () => {
    if (!saving) onClose();
  };

  return (
    <Modal labelledBy={TITLE_ID} onClose={close} closeOnBackdrop={false} className={`import-wizard${previewing ? " import-wizard--preview" : ""}`}>
      <header className="import-wizard__head">
        <div>
          <div className="eyebrow">{t.localOnly}</div>
          <h2 id={TITLE_ID} className="dialog-title">
            {t.importTitle}
          </h2>
          <p className="import-wizard__intro">{t.importDescription}</p>
        </div>
        <button type="button" className="pill-button pill-button--quiet" disabled={saving} onClick={close}>
          {t.close}
        </button>
      </header>

      {state.prepared === null && (
        <div className="import-choose">
          <button
            type="button"
            className="pill-button pill-button--filled"
            disabled={busy !== null}
            onClick={() => (wizard.picksFileInPage ? picker.current?.click() : void wizard.choose(t.chooseModelFile))}
          >
            {state.sourcePath === null ? t.chooseModelFile : t.chooseAnother}
          </button>
          {wizard.picksFileInPage && (
            <PagePicker inputRef={picker} filter={DIALOG_FILTERS.model} onPicked={(file) => void wizard.upload(file)} />
          )}
          {state.sourcePath !== null && <p className="import-choose__path">{state.sourcePath}</p>}
          {busy === "inspecting" && <p className="import-choose__busy" role="status">{t.inspecting}</p>}
          {busy === "uploading" && (
            <p className="import-choose__busy" role="status">
              <progress max={1} value={wizard.sentShare} aria-hidden="true" /> {fillText(t.sending, { percent: Math.floor(wizard.sentShare * 100) })}
            </p>
          )}
        </div>
      )}
      {state.prepared === null && state.inspection !== null && <FileCheckBox wizard={wizard} />}
      {previewing && <PreviewStep wizard={wizard} />}

      {state.error !== null && (
        <div className="import-error" role="alert">
          <strong>{t.importFailed}</strong>
          <p><CoreErrorText message={state.error} /></p>
          {state.prepared !== null && (
            <button type="button" className="banner__button import-error__again" onClick={wizard.startOver}>
              {t.chooseAnother}
            </button>
          )}
        </div>
      )}

      {state.step === "done" && (
        <div className="import-done" role="status">
          <div className="import-done__mark" aria-hidden="true">
            ✓
          </div>
          <h3 className="import-done__title">{t.importComplete}</h3>
          <p className="import-done__text">{t.importCompleteDescription}</p>
          <button type="button" className="pill-button pill-button--filled" autoFocus onClick={onClose}>
            {t.done}
          </button>
        </div>
      )}
    </Modal>
  );
}
