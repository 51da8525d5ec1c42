// One display window's size factor: the title carries the value ("单个手办窗口: 1.1x"), with a
// slider in tenths and a reset to the window's default beside it.

import { SettingRow } from "./SettingRow";
import { windowSizeHeading } from "./settingReadouts";
import { RangeSlider } from "../controls/RangeSlider";
import { useTexts } from "../useTexts";
import { WINDOW_SIZE_RANGE } from "../../state/settingsDefaults";

const WINDOW_SIZE_STEP = 0.1;

export interface WindowSizeRowProps {
  title: string;
  description: string;
  value: number;
  defaultValue: number;
  onChange(value: number): void;
}

export function WindowSizeRow({ title, description, value, defaultValue, onChange }: WindowSizeRowProps) {
  const s = useTexts().settings;
  return (
    <SettingRow title={windowSizeHeading(s, title, value)} description={description}>
      <div className="window-size">
        <RangeSlider
          label={title}
          value={value}
          min={WINDOW_SIZE_RANGE[0]}
          max={WINDOW_SIZE_RANGE[1]}
          step={WINDOW_SIZE_STEP}
          onChange={onChange}
        />
        <button type="button" className="pill-button pill-button--quiet" onClick={() => onChange(defaultValue)}>
          {s.resetWindowSize}
        </button>
      </div>
    </SettingRow>
  );
}
