// One role's choice: chosen automatically, or one of the model's clips or the added motions, grouped.

import { useId } from "react";
import type { RoleChoice } from "./motionChoices";
import { useTexts } from "../useTexts";

export interface MotionRoleChoiceProps {
  label: string;
  /** Null: chosen automatically. */
  value: string | null;
  choices: readonly RoleChoice[];
  onChange(value: string | null): void;
}

// No clip is named by the empty text, so it stands for automatic.
const AUTOMATIC = "";

export function MotionRoleChoice({ label, value, choices, onChange }: MotionRoleChoiceProps) {
  const t = useTexts().customFigureMotions;
  const id = useId();
  const group = (kind: RoleChoice["group"]) => choices.filter((choice) => choice.group === kind);
  const options = (list: readonly RoleChoice[]) =>
    list.map((choice) => (
      <option key={choice.value} value={choice.value}>
        {choice.label}
      </option>
    ));
  const clips = group("clip");
  const motions = group("motion");
  return (
    <div className="motion-role">
      <label className="field__label" htmlFor={id}>
        {label}
      </label>
      <select
        id={id}
        className="field__input motion-role__select"
        value={value ?? AUTOMATIC}
        onChange={(event) => onChange(event.target.value === AUTOMATIC ? null : event.target.value)}
      >
        <option value={AUTOMATIC}>{t.automatic}</option>
        {clips.length > 0 && <optgroup label={t.ownClips}>{options(clips)}</optgroup>}
        {motions.length > 0 && <optgroup label={t.addedMotions}>{options(motions)}</optgroup>}
        {options(group("kept"))}
      </select>
    </div>
  );
}
