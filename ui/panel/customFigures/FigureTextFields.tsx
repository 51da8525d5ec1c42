// A figure's name and description as the user types them, held to the lengths the core accepts.

import { DESCRIPTION_MAX_CHARACTERS, NAME_MAX_CHARACTERS } from "./fileNames";
import { useTexts } from "../useTexts";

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
  return (
    <>
      <label className="field">
        <span className="field__label">{t.name}</span>
        <input className="field__input" value={name} maxLength={NAME_MAX_CHARACTERS} onChange={(event) => onName(event.target.value)} />
        {nameHint !== undefined && <span className="field__hint">{nameHint}</span>}
      </label>
      <label className="field">
        <span className="field__label">{t.description}</span>
        <textarea
          className="field__input field__input--multiline"
          rows={descriptionRows}
          value={description}
          maxLength={DESCRIPTION_MAX_CHARACTERS}
          onChange={(event) => onDescription(event.target.value)}
        />
      </label>
    </>
  );
}
