// How a window follows the other window's changes: once a second it reads the stored record and,
// when the fields that shape the display differ from the last reading, adopts the whole record.
// Fields outside the fingerprint (language, music, presets, per-figure offsets and turns, tones
// per style) are adopted with the next change that the fingerprint does see.

import { useSettingsStore } from "./settingsStore";
import { invoke } from "../platform";
import { isJsonObject } from "../shared/jsonValue";

export const SETTINGS_POLL_MS = 1000;

const FINGERPRINT_FIELDS = [
  "scale",
  "windowSize",
  "singleWindowSize",
  "showcaseWindowSize",
  "modelOffsetY",
  "stageOffsetX",
  "stageOffsetY",
  "soundEnabled",
  "currentPetId",
  "currentPetModelPath",
  "currentPetDisplayConfig",
  "autoRotate",
  "autoRotatePreferenceSet",
  "materialStyle",
  "originalMaterialSettings",
  "originalMaterialSettingsVersion",
  "displayBrightness",
  "displaySaturation",
  "displayContrast",
  "displayHighlightSoftness",
  "displayMode",
  "showcasePetIds",
  "showcaseFigureScales",
  "showcaseStageScale",
  "showcaseLayoutId",
  "baseId",
  "backdropId",
  "singleBaseId",
  "singleBackdropId",
  "showcaseBaseId",
  "showcaseBackdropId",
  "displayBaseEnabled",
  "displayEffectEnabled",
  "displayEffectMode",
  "displayEffectIntensity",
  "themeId",
  "backgroundMode",
  "backgroundColor",
  "backgroundGradientFrom",
  "backgroundGradientTo",
  "viewResetNonce",
] as const;

/** The JSON text of the display-relevant fields of a stored record, in a fixed order. */
export function settingsFingerprint(record: unknown): string {
  const source = isJsonObject(record) ? record : {};
  const currentPet = isJsonObject(source.currentPet) ? source.currentPet : {};
  const fields: Record<string, unknown> = {};
  for (const field of FINGERPRINT_FIELDS) {
    if (field === "currentPetModelPath") fields[field] = currentPet.modelPath;
    else if (field === "currentPetDisplayConfig") fields[field] = currentPet.displayConfig;
    else fields[field] = source[field];
  }
  return JSON.stringify(fields);
}

/** Starts the poll; the first reading always counts as a change. Returns a function that stops it. */
export function startSettingsPoll(): () => void {
  let lastFingerprint: string | undefined;
  let busy = false;

  async function tick(): Promise<void> {
    // A slow core must not pile readings up behind each other.
    if (busy) return;
    busy = true;
    try {
      const stored = await invoke<unknown>("load_app_settings");
      if (stored === null || stored === undefined) return;
      const fingerprint = settingsFingerprint(stored);
      if (fingerprint === lastFingerprint) return;
      lastFingerprint = fingerprint;
      await useSettingsStore.getState().loadSettings(stored);
    } catch {
      // The next tick tries again.
    } finally {
      busy = false;
    }
  }

  const timer = setInterval(() => void tick(), SETTINGS_POLL_MS);
  return () => clearInterval(timer);
}
