// The showcase composer, the panel's start page: the heading with the random arrangement, how many
// figures share the showcase, then themes, layouts, figures, bases and saved presets, and a hint on
// sizing the showcase. Every change is a settings operation; the display case follows the saved record.

import { BasePicker } from "./BasePicker";
import { FigurePicker } from "./FigurePicker";
import { LayoutCards } from "./LayoutCards";
import { PresetManager } from "./PresetManager";
import { SelectionSummary } from "./SelectionSummary";
import { ThemePresets } from "./ThemePresets";
import { useTexts } from "../useTexts";
import { useSettingsStore } from "../../state";
import "./ComposerScreen.css";

export function ComposerScreen() {
  const c = useTexts().composer;
  const figureCount = useSettingsStore((state) => state.showcasePetIds.length);
  const randomize = useSettingsStore((state) => state.randomizeDisplay);
  return (
    <div className="composer" data-testid="composer">
      <header className="composer__head">
        <div className="composer__heading">
          <h2 className="composer__title">{c.title}</h2>
          <p className="composer__description">{c.description}</p>
        </div>
        <button type="button" className="pill-button pill-button--filled composer__randomize" onClick={randomize}>
          <span aria-hidden="true">🎲</span>
          {c.randomize}
        </button>
      </header>
      <SelectionSummary count={figureCount} />
      <ThemePresets />
      <LayoutCards />
      <FigurePicker />
      <BasePicker />
      <PresetManager />
      <p className="composer__hint">{c.hint}</p>
    </div>
  );
}
