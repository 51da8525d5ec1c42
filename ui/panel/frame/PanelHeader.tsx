// The panel's header: the product's tile and name, the language switch, the two buttons that
// put the display case on the desktop, and the exit button.

import { showFigure, showShowcase } from "../headerActions";
import { useTexts } from "../useTexts";
import { useSettingsStore, type DisplayMode } from "../../state";
import type { Language, TextTable } from "../../text";
import "./PanelHeader.css";

export const PRODUCT_NAME = "Lumora3D";

const LANGUAGES: readonly Language[] = ["zh", "en"];

/** The two ways to put the display case on the desktop; the one of the current mode is filled. */
const SHOW_BUTTONS: readonly { mode: DisplayMode; label: (t: TextTable) => string; show: () => Promise<void> }[] = [
  { mode: "showcase", label: (t) => t.actions.showShowcase, show: showShowcase },
  { mode: "single", label: (t) => t.actions.showFigure, show: showFigure },
];

export function PanelHeader({ onExit }: { onExit(): void }) {
  const t = useTexts();
  const language = useSettingsStore((state) => state.language);
  const displayMode = useSettingsStore((state) => state.displayMode);
  const setLanguage = useSettingsStore((state) => state.setLanguage);

  return (
    <header className="panel-header">
      <div className="panel-brand">
        <div className="panel-brand__tile" aria-hidden="true">
          {PRODUCT_NAME.charAt(0)}
        </div>
        <div className="panel-brand__text">
          <div className="panel-brand__name">{PRODUCT_NAME}</div>
          <div className="panel-brand__subtitle">{t.appSubtitle}</div>
        </div>
      </div>
      <div className="panel-header__actions">
        <div className="language-switch" role="group" aria-label={t.language.label}>
          {LANGUAGES.map((choice) => (
            <button
              key={choice}
              type="button"
              lang={choice === "zh" ? "zh-CN" : "en"}
              className="language-switch__option"
              aria-pressed={language === choice}
              onClick={() => setLanguage(choice)}
            >
              {t.language[choice]}
            </button>
          ))}
        </div>
        {SHOW_BUTTONS.map(({ mode, label, show }) => (
          <button
            key={mode}
            type="button"
            className={`pill-button${displayMode === mode ? " pill-button--filled" : ""}`}
            onClick={() => void show()}
          >
            {label(t)}
          </button>
        ))}
        <button type="button" className="pill-button pill-button--quiet" onClick={onExit}>
          {t.actions.exitApp}
        </button>
      </div>
    </header>
  );
}
