// How often the display case may draw while only auto-rotation, the effects and the bases' lights
// move: every frame, 30 or 15 frames a second. A gesture is always drawn in full.

import { SettingRow } from "./SettingRow";
import { SegmentedChoice } from "../controls/SegmentedChoice";
import { useTexts } from "../useTexts";
import { useSettingsStore, type DisplayFrameBudget } from "../../state";
import { DISPLAY_FRAME_BUDGETS } from "../../state/settingsDefaults";

export function FrameBudgetRow() {
  const tone = useTexts().tone;
  const budget = useSettingsStore((state) => state.displayFrameBudget);
  const setBudget = useSettingsStore((state) => state.setDisplayFrameBudget);
  const options = DISPLAY_FRAME_BUDGETS.map((value: DisplayFrameBudget) => ({ value, label: tone.frameBudgets[value] }));
  return (
    <SettingRow title={tone.frameBudgetTitle} description={tone.frameBudgetDescription}>
      <SegmentedChoice label={tone.frameBudgetTitle} options={options} value={budget} onChange={setBudget} />
    </SettingRow>
  );
}
