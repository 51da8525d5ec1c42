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

// Beyond these the segments outgrow the row (monitors named by maker and model run long): a list then.
const MOST_SEGMENTS = 4;
const MOST_SEGMENT_CHARACTERS = 60;

const LIST_STYLE = {
  maxWidth: 360,
  minHeight: 36,
  padding: "0 12px",
  border: "1px solid var(--border)",
  borderRadius: 12,
  background: "var(--surface)",
  color: "var(--ink)",
  font: "inherit",
  fontSize: 13,
} as const;

export function ShowOnRow() {
  const texts = useTexts().showOn;
  const chosen = useSettingsStore((state) => state.showOn);
  const setShowOn = useSettingsStore((state) => state.setShowOn);
  const options = showOnOptions(useMonitors(), chosen, texts);
  const value = chosen ?? WHERE_LEFT;
  const choose = (picked: string) => setShowOn(picked === WHERE_LEFT ? null : picked);
  const characters = options.reduce((sum, option) => sum + option.label.length, 0);
  const fits = options.length <= MOST_SEGMENTS && characters <= MOST_SEGMENT_CHARACTERS;
  return (
    <SettingRow title={texts.title} description={texts.description}>
      {fits ? (
        <SegmentedChoice label={texts.title} options={options} value={value} onChange={choose} />
      ) : (
        <select aria-label={texts.title} style={LIST_STYLE} value={value} onChange={(event) => choose(event.target.value)}>
          {options.map((option) => (
            <option key={option.value} value={option.value}>
              {option.label}
            </option>
          ))}
        </select>
      )}
    </SettingRow>
  );
}
