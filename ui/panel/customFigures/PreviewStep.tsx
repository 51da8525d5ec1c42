// The staged copy in the live preview beside the new figure's name, description and the three
// sliders that tune how it stands; saving waits until the preview has shown the figure.

import { lazy, Suspense, useDeferredValue } from "react";
import { ConfigSlider } from "./ConfigSlider";
import { FigureTextFields } from "./FigureTextFields";
import type { ImportWizardModel } from "./useImportWizard";
import { sceneErrorReason } from "../../figureScene/logic";
import { convertFileSrc } from "../../platform";
import { logger } from "../../shared/logger";
import { useTexts } from "../useTexts";

// three.js loads only when a preview is first shown, keeping it out of the panel's start.
const FigurePreview = lazy(() => import("./preview/FigurePreview"));

const SLIDERS = [
  { key: "display_scale", text: "scale", min: 0.35, max: 2.5, step: 0.05, initial: 1 },
  { key: "vertical_offset", text: "verticalOffset", min: -1, max: 1, step: 0.02, initial: 0 },
  { key: "default_rotation_y", text: "rotation", min: -3.14, max: 3.14, step: 0.05, initial: 0 },
] as const;

export function PreviewStep({ wizard }: { wizard: ImportWizardModel }) {
  const texts = useTexts();
  const t = texts.customFigures;
  const { state, fields, preview } = wizard;
  if (state.prepared === null) return null;
  const saving = state.step === "saving";
  // Dragging a slider re-prepares the model; the preview follows when it can, the slider at once.
  const previewConfig = useDeferredValue(fields.config);
  const canSave = preview.ready && fields.name.trim() !== "" && !saving;

  return (
    <div className="import-preview">
      <div className="import-preview__stage">
        <Suspense fallback={<div className="import-preview__placeholder" />}>
          <FigurePreview
            modelUrl={convertFileSrc(state.prepared.stagingModelPath)}
            config={previewConfig}
            onReady={preview.onReady}
            onError={(message) => {
              // The loader's own words name the file's address, which carries the shell's token.
              logger.error("Figure preview failed", message);
              preview.onError(texts.display.sceneError[sceneErrorReason(message)]);
            }}
            onCapture={preview.onCapture}
          />
        </Suspense>
      </div>
      <fieldset className="import-preview__form" disabled={saving}>
        <FigureTextFields
          name={fields.name}
          description={fields.description}
          onName={fields.setName}
          onDescription={fields.setDescription}
          nameHint={t.libraryMetadataHint}
          descriptionRows={2}
        />
        {SLIDERS.map(({ key, text, min, max, step, initial }) => (
          <ConfigSlider
            key={key}
            label={t[text]}
            value={typeof fields.config[key] === "number" ? fields.config[key] : initial}
            min={min}
            max={max}
            step={step}
            onChange={(value) => fields.setConfig((config) => ({ ...config, [key]: value }))}
          />
        ))}
        <p className={`import-preview__status${preview.ready ? " import-preview__status--ready" : ""}`} role="status">
          {preview.ready ? t.previewReady : t.previewLoading}
        </p>
        <button type="button" className="pill-button pill-button--filled import-preview__save" disabled={!canSave} onClick={() => void wizard.save()}>
          {saving ? t.saving : t.saveFigure}
        </button>
      </fieldset>
    </div>
  );
}
