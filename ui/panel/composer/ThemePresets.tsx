// The theme buttons: each puts a theme's figures, base and backdrop on show at once.

import { ComposerBlock } from "./ComposerBlock";
import { FIGURE_EMOJI_FALLBACK } from "./composerFigures";
import { useTexts } from "../useTexts";
import { catalogue, localizeTheme } from "../../catalogue";
import { useSettingsStore } from "../../state";

export function ThemePresets() {
  const c = useTexts().composer;
  const language = useSettingsStore((state) => state.language);
  const applyTheme = useSettingsStore((state) => state.applyTheme);
  return (
    <ComposerBlock title={c.themePresets}>
      <div className="composer-themes">
        {catalogue.themes.map((theme) => (
          <button key={theme.id} type="button" className="pill-button composer-theme" data-theme-id={theme.id} onClick={() => applyTheme(theme.id)}>
            <span className="composer-theme__emoji" aria-hidden="true">
              {catalogue.thumbnailEmoji(theme.figureIds[0] ?? "", FIGURE_EMOJI_FALLBACK)}
            </span>
            {localizeTheme(theme, language).name}
          </button>
        ))}
      </div>
    </ComposerBlock>
  );
}
