// Several figures side by side, each on its own base in a slot of the chosen layout.

import { useShallow } from "zustand/react/shallow";
import { FigureModel } from "./FigureModel";
import { SingleView } from "./SingleView";
import { DisplayBase } from "../../figureScene/DisplayBase";
import { useEffectiveConfig } from "../../figureScene/useEffectiveConfig";
import { catalogue, type DisplayFigure } from "../../catalogue";
import { useCustomFigureStore, useSettingsStore } from "../../state";
import {
  assignShowcaseBases,
  layoutSlot,
  placeShowcaseFigure,
  resolveShowcaseBaseId,
  showcaseCommonScale,
  showcaseContainer,
  type ShowcaseSlot,
} from "../logic";
import { showcaseBaseScale } from "../../figureScene/logic";

const MAX_SHOWCASE_FIGURES = 6;

interface ShowcaseFigureProps {
  figure: DisplayFigure;
  slot: ShowcaseSlot;
  commonScale: number;
  assignedBaseId: string;
  modelOffsetY: number;
  occurrence: number;
}

function ShowcaseFigure({ figure, slot, commonScale, assignedBaseId, modelOffsetY, occurrence }: ShowcaseFigureProps) {
  const adjustments = useSettingsStore(
    useShallow((state) => ({
      showcaseFigureOffsets: state.showcaseFigureOffsets,
      showcaseFigureRotations: state.showcaseFigureRotations,
      showcaseFigureScales: state.showcaseFigureScales,
    })),
  );
  const config = useEffectiveConfig(figure.displayConfig);
  const { position, rotation, figureScale } = placeShowcaseFigure(slot, commonScale, figure, adjustments);
  const baseId = resolveShowcaseBaseId(figure.id, assignedBaseId);

  return (
    <group position={position} rotation={rotation}>
      <DisplayBase rarity={figure.rarity} scale={showcaseBaseScale(figureScale, baseId)} baseId={baseId} baseRadius={figure.displayConfig?.base_radius} />
      <FigureModel figure={figure} figureScale={figureScale} modelOffsetY={modelOffsetY} config={config} occurrence={occurrence} />
    </group>
  );
}

export function ShowcaseArrangement() {
  const settings = useSettingsStore(
    useShallow((state) => ({
      petIds: state.showcasePetIds,
      layoutId: state.showcaseLayoutId,
      baseId: state.showcaseBaseId,
      baseEnabled: state.displayBaseEnabled,
      windowSize: state.showcaseWindowSize,
      scale: state.scale,
      modelOffsetY: state.modelOffsetY,
    })),
  );
  // The custom figures are part of the lookup; a changed list may find or lose figures.
  useCustomFigureStore((state) => state.figures);

  const figures = settings.petIds
    .slice(0, MAX_SHOWCASE_FIGURES)
    .map((id) => catalogue.displayFigureById(id))
    .filter((figure): figure is DisplayFigure => figure !== undefined);
  if (figures.length === 0) return <SingleView mode="showcase" />;

  const n = figures.length;
  const assignedBases = assignShowcaseBases(
    settings.baseEnabled ? settings.baseId : "none",
    figures.map((figure) => figure.id),
  );
  const commonScale = showcaseCommonScale(settings.scale, settings.layoutId, n);
  const container = showcaseContainer(settings.layoutId, settings.windowSize);

  return (
    <group position={[0, container.y, 0]} scale={container.scale}>
      {figures.map((figure, i) => {
        // A figure listed twice is two showings, each with its own key and avatar instance; the others
        // keep theirs when an earlier figure leaves.
        const occurrence = figures.slice(0, i).filter((earlier) => earlier.id === figure.id).length;
        return (
          <ShowcaseFigure
            key={`${figure.id}:${occurrence}`}
            figure={figure}
            slot={layoutSlot(settings.layoutId, i, n)}
            commonScale={commonScale}
            assignedBaseId={assignedBases[i] ?? settings.baseId}
            modelOffsetY={settings.modelOffsetY}
            occurrence={occurrence}
          />
        );
      })}
    </group>
  );
}
