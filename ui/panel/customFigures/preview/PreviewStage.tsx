// The preview's stage, fitted to its canvas by the display's own fit: the staged figure, drawn with
// the configuration the display will draw it with (the settings' material choices over the working
// one), on the single view's round base, with a soft shadow under the base. Nothing is drawn until the model
// has loaded (the wizard says that it is loading).

import { Suspense } from "react";
import { ContactShadow } from "./ContactShadow";
import { placePreviewFitCamera } from "./previewCamera";
import { PreviewFigure } from "./PreviewFigure";
import { PREVIEW_FLOOR_Y, previewFitKey } from "./previewStage";
import type { DisplayConfig } from "../../../catalogue";
import { SINGLE_VIEW_BASE_SCALE } from "../../../figureScene/logic";
import { DisplayBase } from "../../../figureScene/DisplayBase";
import { DisplayFit } from "../../../figureScene/DisplayFit";
import { useEffectiveConfig } from "../../../figureScene/useEffectiveConfig";

/** Custom figures have no rarity of their own; their base is the plain one. */
const BASE_RARITY = "N";

export interface PreviewStageProps {
  modelUrl: string;
  config: DisplayConfig;
  onReady(): void;
}

export function PreviewStage({ modelUrl, config, onReady }: PreviewStageProps) {
  const effectiveConfig = useEffectiveConfig(config);
  const fitKey = previewFitKey(modelUrl, effectiveConfig);
  return (
    <Suspense fallback={null}>
      <DisplayFit
        enabled
        fitKey={fitKey}
        placeFitCamera={placePreviewFitCamera}
        decorations={<ContactShadow y={PREVIEW_FLOOR_Y} scale={5} opacity={0.22} blur={2.5} reach={1} stageKey={fitKey} />}
      >
        <PreviewFigure modelUrl={modelUrl} config={effectiveConfig} onReady={onReady} />
        <DisplayBase rarity={BASE_RARITY} scale={SINGLE_VIEW_BASE_SCALE} baseId="classic-round" baseRadius={config.base_radius} />
      </DisplayFit>
    </Suspense>
  );
}
