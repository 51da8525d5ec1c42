// The section navigation: the showcase, the library, custom figures (with the tutorials in its
// drop-down, opened on hover or keyboard focus) and settings (which also covers about).

import { usePanelStore, type PanelSection } from "../panelStore";
import { useTexts } from "../useTexts";
import "./SectionNav.css";

function NavButton({ active, onClick, label }: { active: boolean; onClick(): void; label: string }) {
  return (
    <button type="button" className="section-nav__button" aria-current={active ? "page" : undefined} onClick={onClick}>
      {label}
    </button>
  );
}

export function SectionNav() {
  const t = useTexts();
  const section = usePanelStore((state) => state.section);
  const goTo = usePanelStore((state) => state.goTo);
  const is = (...sections: PanelSection[]) => sections.includes(section);

  return (
    <nav className="section-nav">
      <NavButton active={is("home")} onClick={() => goTo("home")} label={t.nav.showcase} />
      <NavButton active={is("collection")} onClick={() => goTo("collection")} label={t.nav.collection} />
      <div className="section-nav__dropdown">
        <button
          type="button"
          className="section-nav__button section-nav__button--menu"
          aria-current={is("customFigures", "tutorials") ? "page" : undefined}
          aria-haspopup="true"
          onClick={() => goTo("customFigures")}
        >
          {t.nav.customFigures}
          <span className="section-nav__caret" aria-hidden="true" />
        </button>
        <div className="section-nav__menu">
          <button
            type="button"
            className="section-nav__menu-item"
            aria-current={is("tutorials") ? "page" : undefined}
            onClick={() => goTo("tutorials")}
          >
            {t.nav.tutorials}
          </button>
        </div>
      </div>
      <NavButton active={is("settings", "about")} onClick={() => goTo("settings")} label={t.nav.settings} />
    </nav>
  );
}
