// When the browser shell is started for tests, the document hands its stores to the test driver
// (window.__lumoraTest), so that end-to-end tests can act as a screen would and read what each window
// holds. Nothing is exposed otherwise.

import { sceneFrames } from "../display/frames/sceneFrames";
import { BRIDGE_CONFIG_ELEMENT_ID } from "../platform/bridgeConfig";
import { useCustomFigureStore, useSettingsStore } from "../state";

declare global {
  interface Window {
    __lumoraTest?: {
      settings: typeof useSettingsStore;
      customFigures: typeof useCustomFigureStore;
      /** Frames the display scene has drawn. */
      sceneFramesDrawn(): number;
    };
  }
}

export function offerStoresToTests(): void {
  const text = document.getElementById(BRIDGE_CONFIG_ELEMENT_ID)?.textContent;
  if (!text) return;
  try {
    if ((JSON.parse(text) as { testHooks?: unknown }).testHooks !== true) return;
  } catch {
    return;
  }
  window.__lumoraTest = {
    settings: useSettingsStore,
    customFigures: useCustomFigureStore,
    sceneFramesDrawn: () => sceneFrames.drawn,
  };
}
