// The composer's figure grid, catalogue figures first and then the user's own; a click adds a figure
// to the showcase or takes it out.

import { ComposerBlock } from "./ComposerBlock";
import { composerFigures } from "./composerFigures";
import { FigureTile } from "./FigureTile";
import { useTexts } from "../useTexts";
import { catalogue } from "../../catalogue";
import { useCustomFigureStore, useSettingsStore } from "../../state";

export function FigurePicker() {
  const c = useTexts().composer;
  const language = useSettingsStore((state) => state.language);
  const members = useSettingsStore((state) => state.showcasePetIds);
  const toggle = useSettingsStore((state) => state.toggleShowcasePet);
  const customFigures = useCustomFigureStore((state) => state.figures);
  return (
    <ComposerBlock title={c.figures}>
      <div className="composer-figures">
        {composerFigures(catalogue.figures, customFigures, language).map((figure) => (
          <FigureTile key={figure.id} figure={figure} member={members.includes(figure.id)} onToggle={() => toggle(figure.id)} />
        ))}
      </div>
    </ComposerBlock>
  );
}
