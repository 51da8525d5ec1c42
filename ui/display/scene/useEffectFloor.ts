// The floor under the staged figures, for the ambient effects: read from the same settings the
// single view and the showcase arrangement place their figures and bases by.

import { useShallow } from "zustand/react/shallow";
import { catalogue } from "../../catalogue";
import { useCustomFigureStore, useSettingsStore, type DisplayMode } from "../../state";
import { MAX_SHOWCASE_FIGURES } from "../../state/settingsDefaults";
import { singleViewBaseId } from "../../figureScene/logic";
import { showcaseEffectFloor, singleEffectFloor, type EffectFloor } from "../logic/effectFloor";

export function useEffectFloor(mode: DisplayMode): EffectFloor {
  const settings = useSettingsStore(
    useShallow((state) => ({
      currentPetId: state.currentPet.id,
      showcasePetIds: state.showcasePetIds,
      layoutId: state.showcaseLayoutId,
      windowSize: state.showcaseWindowSize,
      scale: state.scale,
      modelOffsetY: state.modelOffsetY,
      baseEnabled: state.displayBaseEnabled,
      singleBaseId: state.singleBaseId,
      showcaseBaseId: state.showcaseBaseId,
    })),
  );
  // The custom figures are part of the lookup, as in the arrangement.
  useCustomFigureStore((state) => state.figures);

  if (mode === "single") {
    return singleEffectFloor(singleViewBaseId(settings.baseEnabled, settings.singleBaseId, settings.currentPetId) !== "none", settings.modelOffsetY);
  }
  const figureCount = settings.showcasePetIds
    .slice(0, MAX_SHOWCASE_FIGURES)
    .filter((id) => catalogue.displayFigureById(id) !== undefined).length;
  return showcaseEffectFloor({
    layoutId: settings.layoutId,
    figureCount,
    windowSize: settings.windowSize,
    scale: settings.scale,
    onBases: settings.baseEnabled && settings.showcaseBaseId !== "none",
    modelOffsetY: settings.modelOffsetY,
  });
}
