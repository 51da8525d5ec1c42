// The VRM animations added to an avatar, each with its remove button, the button that adds one (the
// desktop's dialog, or the page's own picker in the browser shell) and why the last change failed.

import { useRef } from "react";
import { DIALOG_FILTERS } from "./dialogFilters";
import { PagePicker } from "./PagePicker";
import { sizeText } from "./fileCheckSummary";
import { motionErrorText } from "./motionRefusalText";
import type { EditFigureModel } from "./useEditFigure";
import { useSettingsStore } from "../../state";
import { fillText } from "../../text";
import { useTexts } from "../useTexts";

export function AddedMotions({ edit, canAdd }: { edit: EditFigureModel; canAdd: boolean }) {
  const t = useTexts().customFigureMotions;
  const language = useSettingsStore((state) => state.language);
  const picker = useRef<HTMLInputElement>(null);
  const { motions, motionBusy, motionError } = edit.state;

  return (
    <div className="added-motions">
      <div className="added-motions__head">
        <span className="field__label">{t.addedList}</span>
        {canAdd && (
          <button
            type="button"
            className="pill-button added-motions__add"
            disabled={motionBusy !== null}
            onClick={() => (edit.picksFileInPage ? picker.current?.click() : void edit.addFromDialog(t.addMotion))}
          >
            {motionBusy === "adding" ? t.adding : t.addMotion}
          </button>
        )}
        {canAdd && edit.picksFileInPage && (
          <PagePicker inputRef={picker} filter={DIALOG_FILTERS.motion} onPicked={(file) => void edit.addPicked(file)} />
        )}
      </div>
      {motions.length === 0 ? (
        <p className="figure-motions__note">{t.noMotions}</p>
      ) : (
        <ul className="added-motions__list">
          {motions.map((motion) => (
            <li key={motion.id} className="added-motions__item">
              <span className="added-motions__name" title={motion.name}>
                {motion.name}
              </span>
              <span className="added-motions__size">{sizeText(motion.bytes)}</span>
              <button
                type="button"
                className="added-motions__remove"
                disabled={motionBusy !== null}
                aria-label={fillText(t.removeLabel, { name: motion.name })}
                onClick={() => void edit.remove(motion.id)}
              >
                {t.remove}
              </button>
            </li>
          ))}
        </ul>
      )}
      {motionError !== null && (
        <p className="figure-motions__error" role="alert">
          {motionErrorText(motionError, language)}
        </p>
      )}
    </div>
  );
}
