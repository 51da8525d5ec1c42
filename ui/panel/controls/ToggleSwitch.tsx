// An on/off switch whose accessible name says what pressing it does ("Disable ..." while on).

import "./ToggleSwitch.css";

export interface ToggleSwitchProps {
  on: boolean;
  /** What pressing does: the name while on turns it off, the name while off turns it on. */
  nameWhenOn: string;
  nameWhenOff: string;
  onToggle(): void;
}

export function ToggleSwitch({ on, nameWhenOn, nameWhenOff, onToggle }: ToggleSwitchProps) {
  return (
    <button
      type="button"
      role="switch"
      className="toggle-switch"
      aria-checked={on}
      aria-label={on ? nameWhenOn : nameWhenOff}
      onClick={onToggle}
    >
      <span className="toggle-switch__thumb" aria-hidden="true" />
    </button>
  );
}
