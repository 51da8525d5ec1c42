// One staged figure: finds its model file, loads it (the stage shows the loading indicator
// meanwhile) and hands it to StagedFigure; a VRM avatar is loaded once more for each further showing
// of the same figure on the stage (see vrmInstanceUrl).

import { StagedFigure } from "./StagedFigure";
import { useFigureFileHeld, useGltf } from "../../figureScene/gltfCache";
import { useFigureModelUrl } from "../../figureScene/modelUrls";
import { vrmOfFile } from "../../figureScene/vrm/tolerantVrmPlugin";
import { vrmInstanceUrl } from "../../figureScene/vrm/logic";
import type { DisplayConfig, DisplayFigure } from "../../catalogue";
import { useSettingsStore } from "../../state";
import { withLoadNonce } from "../../figureScene/logic";

export interface FigureModelProps {
  figure: Pick<DisplayFigure, "id" | "modelPath" | "sourceKind" | "animations">;
  /** Uniform scale of the figure group. */
  figureScale: number;
  modelOffsetY: number;
  /** The effective display configuration. */
  config: DisplayConfig;
  /** How many times the stage shows this figure before this showing (0 for its first or only one). */
  occurrence: number;
}

export function FigureModel({ figure, figureScale, modelOffsetY, config, occurrence }: FigureModelProps) {
  const loadNonce = useSettingsStore((state) => state.modelLoadNonce);
  const url = useFigureModelUrl(figure, loadNonce);
  if (url === null) return null;
  return (
    <LoadedFigure
      url={withLoadNonce(url, loadNonce)}
      loadNonce={loadNonce}
      figure={figure}
      figureScale={figureScale}
      modelOffsetY={modelOffsetY}
      config={config}
      occurrence={occurrence}
    />
  );
}

interface LoadedFigureProps extends FigureModelProps {
  url: string;
  loadNonce: number;
}

function LoadedFigure(props: LoadedFigureProps) {
  const { url, loadNonce } = props;
  const gltf = useGltf(url, loadNonce);
  useFigureFileHeld(url, gltf);
  const vrm = vrmOfFile(gltf);
  // A further showing's instance is loaded under its own address, where it is the first showing.
  if (vrm !== null && props.occurrence !== 0) return <LoadedFigure {...props} url={vrmInstanceUrl(url, props.occurrence)} occurrence={0} />;
  return <StagedFigure gltf={gltf} {...props} />;
}
