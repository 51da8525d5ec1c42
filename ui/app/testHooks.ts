// When a shell is started for tests (the browser shell says so in the bridge configuration, the desktop
// shell through window.__lumoraTestHooks), the document hands its stores to the test driver
// (window.__lumoraTest), so that end-to-end tests can act as a screen would and read what each window
// holds. Nothing is exposed otherwise.

import { catalogue } from "../catalogue";
import { onWindowMoved, sceneFrames, useInputRegion, usePointerTarget, wantPointer } from "../display";
import { BRIDGE_CONFIG_ELEMENT_ID } from "../platform/bridgeConfig";
import { useCustomFigureStore, useSettingsStore } from "../state";

declare global {
  interface Window {
    /** Set by the desktop shell when it is driven by tests. */
    __lumoraTestHooks?: unknown;
    __lumoraTest?: {
      settings: typeof useSettingsStore;
      customFigures: typeof useCustomFigureStore;
      catalogue: typeof catalogue;
      /** Frames the display scene has drawn. */
      sceneFramesDrawn(): number;
      /** Where the display case takes the mouse, and what its window last accepted. */
      inputRegion: typeof useInputRegion;
      /** Where the pointer is for the figures that look at it; a demand held as such a figure holds it. */
      pointerTarget: typeof usePointerTarget;
      wantPointer: typeof wantPointer;
      /** The display window's moves, as what sways after a drag hears them. */
      onWindowMoved: typeof onWindowMoved;
    };
  }
}

export function offerStoresToTests(): void {
  if (window.__lumoraTestHooks === true) return offerStores();
  const text = document.getElementById(BRIDGE_CONFIG_ELEMENT_ID)?.textContent;
  if (!text) return;
  try {
    if ((JSON.parse(text) as { testHooks?: unknown }).testHooks !== true) return;
  } catch {
    return;
  }
  offerStores();
}

function offerStores(): void {
  window.__lumoraTest = {
    settings: useSettingsStore,
    customFigures: useCustomFigureStore,
    catalogue,
    sceneFramesDrawn: () => sceneFrames.drawn,
    inputRegion: useInputRegion,
    pointerTarget: usePointerTarget,
    wantPointer,
    onWindowMoved,
  };
}
