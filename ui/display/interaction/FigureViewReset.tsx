// Sets the single view back to the figure's own yaw, upright and at the default distance when the
// figure, its initial yaw or the view reset asked for by the control panel changes.

import { useLayoutEffect } from "react";
import { useShallow } from "zustand/react/shallow";
import { useDisplayView } from "./viewStore";
import { useSettingsStore } from "../../state";
import { displayConfigValues } from "../../figureScene/logic";

export function FigureViewReset() {
  const { figureId, initialYaw, viewResetNonce } = useSettingsStore(
    useShallow((state) => ({
      figureId: state.currentPet.id,
      initialYaw: displayConfigValues(state.currentPet.displayConfig).defaultRotationY,
      viewResetNonce: state.viewResetNonce,
    })),
  );
  useLayoutEffect(() => useDisplayView.getState().reset(initialYaw), [figureId, initialYaw, viewResetNonce]);
  return null;
}
