// A figure's name and description as the user types them, held to the lengths the core accepts.

import { useId } from "react";
import { DESCRIPTION_MAX_CHARACTERS, NAME_MAX_CHARACTERS } from "./fileNames";
import { useTexts } from "../useTexts";

/** The text cut to `limit` characters, counted as the core counts them (a character beyond the basic plane is one). */
function heldTo(limit: number, text: string): string {
  const characters = Array.from(text);
  return characters.length > limit ? characters.slice(0, limit).join("") : text;
}

export interface FigureTextFieldsProps {
  name: string;
  description: string;
  onName(name: string): void;
  onDescription(description: string): void;
  /** Shown under the name. */
  nameHint?: string;
  descriptionRows: number;
}

export function FigureTextFields({ name, description, onName, onDescription, nameHint, descriptionRows }: FigureTextFieldsProps) {
  const t = useTexts().customFigures;
  const hintId = useId();
  return (
    <>
      <div className="field">
        <label className="field__label" htmlFor={`${hintId}-name`}>
          {t.name}
        </label>
        <input
          id={`${hintId}-name`}
          className="field__input"
          value={name}
          aria-describedby={nameHint === undefined ? undefined : hintId}
          onChange={(event) => onName(heldTo(NAME_MAX_CHARACTERS, event.target.value))}
        />
        {nameHint !== undefined && (
          <span id={hintId} className="field__hint">
            {nameHint}
          </span>
        )}
      </div>
      <label className="field">
        <span className="field__label">{t.description}</span>
        <textarea
          className="field__input field__input--multiline"
          rows={descriptionRows}
          value={description}
          onChange={(event) => onDescription(heldTo(DESCRIPTION_MAX_CHARACTERS, event.target.value))}
        />
      </label>
    </>
  );
}
