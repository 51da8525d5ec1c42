// One staged figure: finds its model file, loads it (the stage shows the loading indicator
// meanwhile) and hands it to StagedFigure; a VRM avatar already shown by another figure is loaded
// again as this figure's own instance.

import { StagedFigure } from "./StagedFigure";
import { useFigureFileHeld, useGltf } from "../../figureScene/gltfCache";
import { useFigureModelUrl } from "../../figureScene/modelUrls";
import { vrmOfFile } from "../../figureScene/vrm/tolerantVrmPlugin";
import { useVrmInstanceUrl } from "../../figureScene/vrm/vrmInstances";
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
}

export function FigureModel({ figure, figureScale, modelOffsetY, config }: FigureModelProps) {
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
  const instanceUrl = useVrmInstanceUrl(url, vrm !== null);
  if (instanceUrl !== url) return <LoadedFigure {...props} url={instanceUrl} />;
  return <StagedFigure gltf={gltf} vrm={vrm} {...props} />;
}
