// The current figure alone: turned and tilted as the user left it (from its initial yaw) inside
// the view group, with its base beside that group so the base does not turn with the figure. The
// showcase falls back to this view, without base and without yaw, when none of its figures can be
// found.

import { useShallow } from "zustand/react/shallow";
import { FigureModel } from "./FigureModel";
import { FigureViewGroup } from "./FigureViewGroup";
import { DisplayBase } from "../../figureScene/DisplayBase";
import { useEffectiveConfig } from "../../figureScene/useEffectiveConfig";
import { useSettingsStore, type DisplayMode } from "../../state";
import { SINGLE_VIEW_BASE_SCALE, singleViewBaseId } from "../../figureScene/logic";

export function SingleView({ mode }: { mode: DisplayMode }) {
  const { figure, scale, modelOffsetY, displayBaseEnabled, singleBaseId } = useSettingsStore(
    useShallow((state) => ({
      figure: state.currentPet,
      scale: state.scale,
      modelOffsetY: state.modelOffsetY,
      displayBaseEnabled: state.displayBaseEnabled,
      singleBaseId: state.singleBaseId,
    })),
  );
  const config = useEffectiveConfig(figure.displayConfig);
  const single = mode === "single";
  const baseId = single ? singleViewBaseId(displayBaseEnabled, singleBaseId, figure.id) : "none";

  return (
    <>
      <FigureViewGroup followView={single}>
        <FigureModel figure={figure} figureScale={scale} modelOffsetY={modelOffsetY} config={config} occurrence={0} />
      </FigureViewGroup>
      <DisplayBase rarity={figure.rarity} scale={SINGLE_VIEW_BASE_SCALE} baseId={baseId} baseRadius={figure.displayConfig?.base_radius} />
    </>
  );
}
