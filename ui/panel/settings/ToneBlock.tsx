// Display tuning: collapsed to its row until asked, then brightness, saturation, contrast and
// highlight control of the current material, with the Original material's reflections under them.

import { useId, useState } from "react";
import { OriginalMaterialBlock } from "./OriginalMaterialBlock";
import { SettingRow } from "./SettingRow";
import { ToneSlider } from "./ToneSlider";
import { useTexts } from "../useTexts";
import { useSettingsStore } from "../../state";
import { TONE_RANGES } from "../../state/settingsDefaults";

export function ToneBlock() {
  const t = useTexts();
  const tone = t.tone;
  const [expanded, setExpanded] = useState(false);
  const panelId = useId();
  const materialStyle = useSettingsStore((state) => state.materialStyle);
  const brightness = useSettingsStore((state) => state.displayBrightness);
  const saturation = useSettingsStore((state) => state.displaySaturation);
  const contrast = useSettingsStore((state) => state.displayContrast);
  const highlightSoftness = useSettingsStore((state) => state.displayHighlightSoftness);
  const setBrightness = useSettingsStore((state) => state.setDisplayBrightness);
  const setSaturation = useSettingsStore((state) => state.setDisplaySaturation);
  const setContrast = useSettingsStore((state) => state.setDisplayContrast);
  const setHighlightSoftness = useSettingsStore((state) => state.setDisplayHighlightSoftness);
  const reset = useSettingsStore((state) => state.resetDisplayTone);

  return (
    <>
      <SettingRow title={tone.displayTitle} description={tone.displayDescription}>
        <button
          type="button"
          className="pill-button"
          aria-expanded={expanded}
          aria-controls={panelId}
          onClick={() => setExpanded(!expanded)}
        >
          {expanded ? t.actions.collapse : t.actions.expand}
          <span className={expanded ? "tone-chevron tone-chevron--up" : "tone-chevron"} aria-hidden="true" />
        </button>
      </SettingRow>
      {expanded && (
        <div id={panelId} className="tone-panel">
          <div className="tone-panel__actions">
            <button type="button" className="pill-button pill-button--quiet" onClick={reset}>
              {t.actions.restoreDefault}
            </button>
          </div>
          <div className="tone-sliders">
            <ToneSlider label={tone.brightness} value={brightness} range={TONE_RANGES.brightness} onChange={setBrightness} />
            <ToneSlider label={tone.saturation} value={saturation} range={TONE_RANGES.saturation} onChange={setSaturation} />
            <ToneSlider label={tone.contrast} value={contrast} range={TONE_RANGES.contrast} onChange={setContrast} />
            <ToneSlider
              label={tone.highlightSoftness}
              value={highlightSoftness}
              range={TONE_RANGES.highlightSoftness}
              onChange={setHighlightSoftness}
            />
          </div>
          {materialStyle === "original" && <OriginalMaterialBlock />}
        </div>
      )}
    </>
  );
}
