// How the desktop figure's material is drawn: "Original" or "Soft Matte", each keeping its own tuning.

import { SettingRow } from "./SettingRow";
import { SegmentedChoice } from "../controls/SegmentedChoice";
import { useTexts } from "../useTexts";
import { useSettingsStore, type MaterialStyle } from "../../state";
import { MATERIAL_STYLES } from "../../state/settingsDefaults";

export function MaterialStyleRow() {
  const tone = useTexts().tone;
  const style = useSettingsStore((state) => state.materialStyle);
  const setStyle = useSettingsStore((state) => state.setMaterialStyle);
  const options = MATERIAL_STYLES.map((value: MaterialStyle) => ({ value, label: tone.materialStyles[value] }));
  return (
    <SettingRow title={tone.materialTitle} description={tone.materialDescription}>
      <SegmentedChoice label={tone.materialTitle} options={options} value={style} onChange={setStyle} />
    </SettingRow>
  );
}
