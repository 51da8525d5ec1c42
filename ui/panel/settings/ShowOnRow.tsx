// The monitor the display case is shown on, or wherever the user leaves it. The list follows monitors
// being plugged in and unplugged; the display case's document applies the choice.

import { useEffect, useState } from "react";
import { SettingRow } from "./SettingRow";
import { showOnOptions, WHERE_LEFT } from "./showOnOptions";
import { SegmentedChoice } from "../controls/SegmentedChoice";
import { useTexts } from "../useTexts";
import { availableMonitors, followMonitorChanges, type MonitorInfo } from "../../platform";
import { useSettingsStore } from "../../state";
import { logger } from "../../shared/logger";

function useMonitors(): MonitorInfo[] {
  const [monitors, setMonitors] = useState<MonitorInfo[]>([]);
  useEffect(() => {
    let live = true;
    const read = () =>
      void availableMonitors()
        .then((list) => {
          if (live) setMonitors(list);
        })
        .catch((error: unknown) => logger.debug("Failed to list monitors", error));
    read();
    const stop = followMonitorChanges(read);
    return () => {
      live = false;
      stop();
    };
  }, []);
  return monitors;
}

export function ShowOnRow() {
  const texts = useTexts().showOn;
  const chosen = useSettingsStore((state) => state.showOn);
  const setShowOn = useSettingsStore((state) => state.setShowOn);
  const options = showOnOptions(useMonitors(), chosen, texts);
  return (
    <SettingRow title={texts.title} description={texts.description}>
      <SegmentedChoice
        label={texts.title}
        options={options}
        value={chosen ?? WHERE_LEFT}
        onChange={(value) => setShowOn(value === WHERE_LEFT ? null : value)}
      />
    </SettingRow>
  );
}
