// The control panel window's root: the fixed frame (header, navigation with quick controls, the
// library's series bar, the notice banner, the scrolling main area and the footer) around the
// current section, and the exit dialog.

import { useState } from "react";
import { AboutPage } from "./about/AboutPage";
import { ExitDialog } from "./frame/ExitDialog";
import { NoticeBanner } from "./frame/NoticeBanner";
import { PanelHeader } from "./frame/PanelHeader";
import { QuickControls } from "./frame/QuickControls";
import { SectionNav } from "./frame/SectionNav";
import { SeriesBar } from "./frame/SeriesBar";
import { exitApplication } from "./headerActions";
import { ComposerScreen } from "./composer/ComposerScreen";
import { CustomFiguresScreen } from "./customFigures/CustomFiguresScreen";
import { LibraryScreen } from "./library/LibraryScreen";
import { useBackgroundMusic } from "./music/useBackgroundMusic";
import { usePanelStore } from "./panelStore";
import { SettingsScreen } from "./settings/SettingsScreen";
import { TutorialsScreen } from "./tutorials/TutorialsScreen";
import { useTexts } from "./useTexts";
import { FONT_STACK } from "../shared/fontStack";
import "./ControlPanel.css";

export function ControlPanel() {
  const t = useTexts();
  const section = usePanelStore((state) => state.section);
  const [mainArea, setMainArea] = useState<HTMLElement | null>(null);
  const [exitOpen, setExitOpen] = useState(false);
  useBackgroundMusic();

  const confirmExit = () => {
    setExitOpen(false);
    void exitApplication();
  };

  return (
    <div className="panel" data-testid="control-panel" style={{ fontFamily: FONT_STACK }}>
      <PanelHeader onExit={() => setExitOpen(true)} />
      <div className="panel-navbar">
        <SectionNav />
        <QuickControls />
      </div>
      {section === "collection" && <SeriesBar />}
      {/* The custom figures section shows the notice in its own place. */}
      {section !== "customFigures" && <NoticeBanner />}
      <main ref={setMainArea} className="panel-main" tabIndex={-1}>
        {section === "collection" ? (
          <LibraryScreen mainArea={mainArea} />
        ) : section === "customFigures" ? (
          <CustomFiguresScreen />
        ) : section === "tutorials" ? (
          <TutorialsScreen />
        ) : section === "settings" ? (
          <SettingsScreen />
        ) : section === "about" ? (
          <AboutPage />
        ) : (
          <ComposerScreen />
        )}
      </main>
      <footer className="panel-footer">{t.footer}</footer>
      {exitOpen && <ExitDialog onCancel={() => setExitOpen(false)} onConfirm={confirmExit} />}
    </div>
  );
}
