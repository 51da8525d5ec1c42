// The display effects: a switch in the block's head, then the effect type and its intensity, which
// rest dimmed and unclickable while the effects are off (the choices are kept for when they return).

import { useId } from "react";
import { SparkleMark } from "./SparkleMark";
import { SegmentedChoice } from "../controls/SegmentedChoice";
import { ToggleSwitch } from "../controls/ToggleSwitch";
import { useTexts } from "../useTexts";
import { useSettingsStore, type DisplayEffectIntensity } from "../../state";
import { DISPLAY_EFFECT_INTENSITIES, DISPLAY_EFFECT_MODES } from "../../state/settingsDefaults";

export function EffectsBlock() {
  const e = useTexts().effects;
  const enabled = useSettingsStore((state) => state.displayEffectEnabled);
  const mode = useSettingsStore((state) => state.displayEffectMode);
  const intensity = useSettingsStore((state) => state.displayEffectIntensity);
  const toggle = useSettingsStore((state) => state.toggleDisplayEffectEnabled);
  const setMode = useSettingsStore((state) => state.setDisplayEffectMode);
  const setIntensity = useSettingsStore((state) => state.setDisplayEffectIntensity);
  const headingId = useId();
  const typeId = useId();

  const intensities = DISPLAY_EFFECT_INTENSITIES.map((value: DisplayEffectIntensity) => ({ value, label: e.intensities[value] }));

  return (
    <section className="settings-card" aria-labelledby={headingId} data-testid="effects-block">
      <header className="settings-card__head">
        <span className={enabled ? "settings-card__icon settings-card__icon--on" : "settings-card__icon"}>
          <SparkleMark className="settings-card__mark" />
        </span>
        <div className="settings-card__heading">
          <h3 id={headingId} className="settings-card__title">
            {e.title}
          </h3>
          <p className="settings-card__description">{e.description}</p>
        </div>
        <ToggleSwitch on={enabled} nameWhenOn={e.disable} nameWhenOff={e.enable} onToggle={toggle} />
      </header>

      <div className={enabled ? "effects-choices" : "effects-choices effects-choices--off"} aria-disabled={!enabled}>
        <span id={typeId} className="effects-choices__label">
          {e.type}
        </span>
        <div className="effect-modes" role="group" aria-labelledby={typeId}>
          {DISPLAY_EFFECT_MODES.map((value) => (
            <button
              key={value}
              type="button"
              className="effect-mode"
              aria-pressed={value === mode}
              aria-labelledby={`${typeId}-${value}-label`}
              aria-describedby={`${typeId}-${value}-description`}
              disabled={!enabled}
              onClick={() => setMode(value)}
            >
              <span id={`${typeId}-${value}-label`} className="effect-mode__label">
                {e.modes[value].label}
              </span>
              <span id={`${typeId}-${value}-description`} className="effect-mode__description">
                {e.modes[value].description}
              </span>
            </button>
          ))}
        </div>
        <div className="effects-choices__intensity">
          <span className="effects-choices__label">{e.intensity}</span>
          <SegmentedChoice label={e.intensity} options={intensities} value={intensity} disabled={!enabled} onChange={setIntensity} />
        </div>
      </div>
    </section>
  );
}
