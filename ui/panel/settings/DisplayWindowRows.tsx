// The display windows: the size factors of the two (one figure, and the showcase), and whether their bare
// parts let the mouse through.

import { SwitchRow } from "./SwitchRow";
import { WindowSizeRow } from "./WindowSizeRow";
import { useTexts } from "../useTexts";
import { useSettingsStore } from "../../state";
import { SHOWCASE_WINDOW_SIZE_DEFAULT, SINGLE_WINDOW_SIZE_DEFAULT } from "../../state/settingsDefaults";

export function DisplayWindowRows() {
  const s = useTexts().settings;
  const single = useSettingsStore((state) => state.singleWindowSize);
  const showcase = useSettingsStore((state) => state.showcaseWindowSize);
  const setSingle = useSettingsStore((state) => state.setSingleWindowSize);
  const setShowcase = useSettingsStore((state) => state.setShowcaseWindowSize);
  const clickThrough = useSettingsStore((state) => state.displayClickThrough);
  const toggleClickThrough = useSettingsStore((state) => state.toggleDisplayClickThrough);
  return (
    <>
      <WindowSizeRow
        title={s.singleWindowTitle}
        description={s.singleWindowDescription}
        value={single}
        defaultValue={SINGLE_WINDOW_SIZE_DEFAULT}
        onChange={setSingle}
      />
      <WindowSizeRow
        title={s.showcaseWindowTitle}
        description={s.showcaseWindowDescription}
        value={showcase}
        defaultValue={SHOWCASE_WINDOW_SIZE_DEFAULT}
        onChange={setShowcase}
      />
      <SwitchRow title={s.clickThroughTitle} description={s.clickThroughDescription} on={clickThrough} onToggle={toggleClickThrough} />
    </>
  );
}
