// Starts reading the current figure's model as soon as the display case knows which it is. On a
// software renderer the canvas takes most of a second to create, and the model's address lookup and
// loading need not wait for it: the scene's own asks then find both in their caches.

import { useEffect } from "react";
import { preloadGltf } from "../../figureScene/gltfCache";
import { lookupFigureModelUrl } from "../../figureScene/modelUrls";
import { useSettingsStore } from "../../state";
import { withLoadNonce } from "../../figureScene/logic";

export function useFigurePreload(): void {
  const figure = useSettingsStore((state) => state.currentPet);
  const loadNonce = useSettingsStore((state) => state.modelLoadNonce);
  useEffect(() => {
    lookupFigureModelUrl(figure, loadNonce).then(
      (url) => {
        if (url !== null) preloadGltf(withLoadNonce(url, loadNonce));
      },
      // The scene asks again and shows the failure.
      () => undefined,
    );
  }, [figure, loadNonce]);
}
