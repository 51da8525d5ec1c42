// The three layout cards: a glyph picture of the arrangement, its title and description. The current
// layout is marked; one that cannot stand the showcase's figures is dimmed and cannot be chosen.

import { ComposerBlock } from "./ComposerBlock";
import { LAYOUT_PREVIEWS, layoutHolds } from "./composerLayouts";
import { useTexts } from "../useTexts";
import { useSettingsStore } from "../../state";
import { SHOWCASE_LAYOUTS } from "../../state/settingsDefaults";

export function LayoutCards() {
  const c = useTexts().composer;
  const current = useSettingsStore((state) => state.showcaseLayoutId);
  const figureCount = useSettingsStore((state) => state.showcasePetIds.length);
  const setLayout = useSettingsStore((state) => state.setShowcaseLayoutId);
  return (
    <ComposerBlock title={c.layouts}>
      <div className="composer-layouts">
        {SHOWCASE_LAYOUTS.map((layout) => (
          <button
            key={layout}
            type="button"
            className="composer-card composer-layout"
            data-layout-id={layout}
            aria-pressed={layout === current}
            disabled={!layoutHolds(layout, figureCount)}
            onClick={() => setLayout(layout)}
          >
            <span className="composer-layout__preview" aria-hidden="true">
              {LAYOUT_PREVIEWS[layout].map((row, index) => (
                <span key={index} className="composer-layout__row">
                  {row}
                </span>
              ))}
            </span>
            <span className="composer-card__name">{c.layoutsMeta[layout].title}</span>
            <span className="composer-card__description">{c.layoutsMeta[layout].description}</span>
          </button>
        ))}
      </div>
    </ComposerBlock>
  );
}
