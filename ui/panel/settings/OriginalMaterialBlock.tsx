// The reflection tuning that only the "Original" material uses: environment reflection and IOR.

import { ToneSlider } from "./ToneSlider";
import { useTexts } from "../useTexts";
import { useSettingsStore } from "../../state";
import { ORIGINAL_ENV_INTENSITY_RANGE, ORIGINAL_IOR_RANGE } from "../../state/settingsDefaults";

export function OriginalMaterialBlock() {
  const t = useTexts();
  const tone = t.tone;
  const material = useSettingsStore((state) => state.originalMaterialSettings);
  const setEnvIntensity = useSettingsStore((state) => state.setOriginalMaterialEnvIntensity);
  const setIor = useSettingsStore((state) => state.setOriginalMaterialIor);
  const reset = useSettingsStore((state) => state.resetOriginalMaterialSettings);
  return (
    <div className="tone-subblock" role="group" aria-label={tone.originalMaterial} data-testid="original-material">
      <div className="tone-subblock__head">
        <div className="setting-row__text">
          <span className="setting-row__title">{tone.originalMaterial}</span>
          <span className="setting-row__description">{tone.originalMaterialDescription}</span>
        </div>
        <button type="button" className="pill-button pill-button--quiet" onClick={reset}>
          {t.actions.restoreMaterialDefault}
        </button>
      </div>
      <div className="tone-sliders">
        <ToneSlider label={tone.envIntensity} value={material.envIntensity} range={ORIGINAL_ENV_INTENSITY_RANGE} onChange={setEnvIntensity} />
        <ToneSlider label={tone.ior} value={material.ior} range={ORIGINAL_IOR_RANGE} onChange={setIor} />
      </div>
    </div>
  );
}
