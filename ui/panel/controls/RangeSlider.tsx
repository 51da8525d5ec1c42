// A slider drawn as a thin track filled in the accent colour up to a round white thumb.

import type { CSSProperties } from "react";
import "./RangeSlider.css";

export interface RangeSliderProps {
  /** The slider's accessible name. */
  label: string;
  value: number;
  min: number;
  max: number;
  step: number;
  onChange(value: number): void;
}

export function RangeSlider({ label, value, min, max, step, onChange }: RangeSliderProps) {
  const fill = ((Math.min(Math.max(value, min), max) - min) / (max - min)) * 100;
  return (
    <input
      type="range"
      className="range-slider"
      min={min}
      max={max}
      step={step}
      value={value}
      aria-label={label}
      style={{ "--fill": `${fill}%` } as CSSProperties}
      onChange={(event) => onChange(Number(event.target.value))}
    />
  );
}
