// One slider of the preview's working configuration, labelled with its value to two decimals.

import { useId } from "react";

export interface ConfigSliderProps {
  label: string;
  value: number;
  min: number;
  max: number;
  step: number;
  onChange(value: number): void;
}

export function ConfigSlider({ label, value, min, max, step, onChange }: ConfigSliderProps) {
  const id = useId();
  return (
    <div className="config-slider">
      <label htmlFor={id} className="config-slider__label">
        <span>{label}</span>
        <span className="config-slider__value">{value.toFixed(2)}</span>
      </label>
      <input id={id} type="range" min={min} max={max} step={step} value={value} onChange={(event) => onChange(Number(event.target.value))} />
    </div>
  );
}
