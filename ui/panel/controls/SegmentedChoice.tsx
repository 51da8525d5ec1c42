// A choice of one among a few, drawn as joined segments; native radio buttons underneath, so the
// arrow keys move between the options.

import { useId } from "react";
import "./SegmentedChoice.css";

export interface SegmentedOption<T extends string> {
  value: T;
  label: string;
}

export interface SegmentedChoiceProps<T extends string> {
  /** The group's accessible name. */
  label: string;
  options: readonly SegmentedOption<T>[];
  value: T;
  /** Shown, the choice kept, but not changeable. */
  disabled?: boolean;
  onChange(value: T): void;
}

export function SegmentedChoice<T extends string>({ label, options, value, disabled = false, onChange }: SegmentedChoiceProps<T>) {
  const name = useId();
  return (
    <div className="segmented-choice" role="radiogroup" aria-label={label}>
      {options.map((option) => (
        <label key={option.value} className="segmented-choice__option">
          <input
            type="radio"
            className="segmented-choice__input"
            name={name}
            value={option.value}
            checked={option.value === value}
            disabled={disabled}
            onChange={() => onChange(option.value)}
          />
          <span className="segmented-choice__label">{option.label}</span>
        </label>
      ))}
    </div>
  );
}
