// One tuning slider: its name and its value as a factor ("1.21x") over the track.

import { sliderReadout } from "./settingReadouts";
import { RangeSlider } from "../controls/RangeSlider";
import { useTexts } from "../useTexts";
import type { NumberRange } from "../../state/numbers";

/** The tuning sliders move in hundredths. */
const TONE_STEP = 0.01;

export interface ToneSliderProps {
  label: string;
  value: number;
  range: NumberRange;
  onChange(value: number): void;
}

export function ToneSlider({ label, value, range, onChange }: ToneSliderProps) {
  const s = useTexts().settings;
  return (
    <div className="tone-slider">
      <div className="tone-slider__head">
        <span className="tone-slider__label">{label}</span>
        <output className="tone-slider__value">{sliderReadout(s, value)}</output>
      </div>
      <RangeSlider label={label} value={value} min={range[0]} max={range[1]} step={TONE_STEP} onChange={onChange} />
    </div>
  );
}
