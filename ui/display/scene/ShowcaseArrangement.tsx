// Several figures side by side, each on its own base in a slot of the chosen layout. Every
// figure gets the same size whatever its single-view size: its display_scale is divided out.

import { useShallow } from "zustand/react/shallow";
import { DisplayBase } from "./DisplayBase";
import { FigureModel } from "./FigureModel";
import { SingleView } from "./SingleView";
import { useEffectiveConfig } from "./useEffectiveConfig";
import { catalogue, type DisplayFigure } from "../../panel/catalogue";
import { useCustomFigureStore, useSettingsStore } from "../../panel/state";
import { assignShowcaseBases, finiteNumber, layoutSlot, resolveShowcaseBaseId, showcaseBaseScale, type ShowcaseSlot } from "../logic";

const MAX_SHOWCASE_FIGURES = 6;
/** The window size factor at which the arrangement is drawn at its own size. */
const REFERENCE_WINDOW_SIZE = 1.1;
/** Every showcase figure is drawn as if its display_scale were this. */
const SHOWCASE_DISPLAY_SCALE = 1.1;

interface ShowcaseFigureProps {
  figure: DisplayFigure;
  slot: ShowcaseSlot;
  commonScale: number;
  assignedBaseId: string;
  modelOffsetY: number;
}

/** Cancels the figure's own display_scale, so that all showcase figures come out the same size. */
function displayScaleCompensation(figure: DisplayFigure): number {
  const displayScale = finiteNumber(figure.displayConfig?.display_scale);
  return displayScale !== undefined && displayScale > 0 ? SHOWCASE_DISPLAY_SCALE / displayScale : 1;
}

function ShowcaseFigure({ figure, slot, commonScale, assignedBaseId, modelOffsetY }: ShowcaseFigureProps) {
  const { offset, turn, ownScale } = useSettingsStore(
    useShallow((state) => ({
      offset: state.showcaseFigureOffsets[figure.id],
      turn: state.showcaseFigureRotations[figure.id],
      ownScale: state.showcaseFigureScales[figure.id],
    })),
  );
  const config = useEffectiveConfig(figure.displayConfig);
  const figureScale = commonScale * slot.scale * (ownScale ?? 1) * displayScaleCompensation(figure);
  const baseId = resolveShowcaseBaseId(figure.id, assignedBaseId);

  return (
    <group
      position={[slot.x + (offset?.x ?? 0), slot.y, slot.z + (offset?.z ?? 0)]}
      rotation={[turn?.x ?? 0, slot.rotationY + (turn?.y ?? 0), 0]}
    >
      <DisplayBase rarity={figure.rarity} scale={showcaseBaseScale(figureScale, baseId)} baseId={baseId} baseRadius={figure.displayConfig?.base_radius} />
      <FigureModel figure={figure} figureScale={figureScale} modelOffsetY={modelOffsetY} config={config} />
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
  const layoutShrink = n > 1 ? (settings.layoutId === "tiered-rows" ? 0.84 : 0.92) : 1;
  const commonScale = Math.max(settings.scale * layoutShrink, 0.04);

  return (
    <group position={[0, settings.layoutId === "tiered-rows" ? 0.14 : 0, 0]} scale={settings.windowSize / REFERENCE_WINDOW_SIZE}>
      {figures.map((figure, i) => (
        <ShowcaseFigure
          key={figure.id}
          figure={figure}
          slot={layoutSlot(settings.layoutId, i, n)}
          commonScale={commonScale}
          assignedBaseId={assignedBases[i] ?? settings.baseId}
          modelOffsetY={settings.modelOffsetY}
        />
      ))}
    </group>
  );
}
