// The configuration a figure is drawn with: its own record with the material choices of the
// settings laid over it. Kept stable while neither changes.

import { useMemo } from "react";
import { useShallow } from "zustand/react/shallow";
import type { DisplayConfig } from "../catalogue";
import { useSettingsStore } from "../state";
import { effectiveDisplayConfig } from "./logic";

export function useEffectiveConfig(config: DisplayConfig | null | undefined): DisplayConfig {
  const materialSettings = useSettingsStore(
    useShallow((state) => ({
      materialStyle: state.materialStyle,
      originalMaterialSettings: state.originalMaterialSettings,
      displayHighlightSoftness: state.displayHighlightSoftness,
    })),
  );
  return useMemo(() => effectiveDisplayConfig(config, materialSettings), [config, materialSettings]);
}
