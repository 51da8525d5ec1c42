// An on/off switch whose accessible name says what pressing it does ("Disable ..." while on).

import "./ToggleSwitch.css";

export interface ToggleSwitchProps {
  on: boolean;
  /** What pressing does: the name while on turns it off, the name while off turns it on. */
  nameWhenOn: string;
  nameWhenOff: string;
  /** Shown but not switchable, where the setting is not offered. */
  disabled?: boolean;
  onToggle(): void;
}

export function ToggleSwitch({ on, nameWhenOn, nameWhenOff, disabled = false, onToggle }: ToggleSwitchProps) {
  return (
    <button
      type="button"
      role="switch"
      className="toggle-switch"
      aria-checked={on}
      aria-label={on ? nameWhenOn : nameWhenOff}
      disabled={disabled}
      onClick={onToggle}
    >
      <span className="toggle-switch__thumb" aria-hidden="true" />
    </button>
  );
}
