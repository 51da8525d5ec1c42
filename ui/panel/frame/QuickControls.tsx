// Three pills on the right of the navigation bar that switch the base, the display effects and
// the background music on and off, each with a status dot that is lit while it is on.

import type { ReactNode } from "react";
import { currentTrackId } from "../music/trackRules";
import { useTexts } from "../useTexts";
import { useSettingsStore } from "../../state";
import "./QuickControls.css";

interface QuickPillProps {
  on: boolean;
  label: string;
  accessibleName: string;
  title?: string;
  onToggle(): void;
  children: ReactNode;
}

function QuickPill({ on, label, accessibleName, title, onToggle, children }: QuickPillProps) {
  return (
    <button
      type="button"
      className="quick-pill"
      aria-pressed={on}
      aria-label={accessibleName}
      title={title}
      onClick={onToggle}
    >
      <span className="quick-pill__dot" aria-hidden="true" />
      <span className="quick-pill__label">{label}</span>
      <span className="quick-pill__value">{children}</span>
    </button>
  );
}

export function QuickControls() {
  const t = useTexts();
  const q = t.quickControls;
  const baseOn = useSettingsStore((state) => state.displayBaseEnabled);
  const effectOn = useSettingsStore((state) => state.displayEffectEnabled);
  const effectMode = useSettingsStore((state) => state.displayEffectMode);
  const musicOn = useSettingsStore((state) => state.backgroundMusicEnabled);
  const trackId = useSettingsStore((state) => state.backgroundMusicTrackId);
  const playMode = useSettingsStore((state) => state.backgroundMusicPlayMode);
  const toggleBase = useSettingsStore((state) => state.toggleDisplayBaseEnabled);
  const toggleEffect = useSettingsStore((state) => state.toggleDisplayEffectEnabled);
  const setMusic = useSettingsStore((state) => state.setBackgroundMusicEnabled);

  const music = t.backgroundMusic;
  return (
    <div className="quick-controls">
      <QuickPill on={baseOn} label={q.base} accessibleName={baseOn ? q.hideBase : q.showBase} onToggle={toggleBase}>
        {baseOn ? q.show : q.hide}
      </QuickPill>
      <QuickPill
        on={effectOn}
        label={q.effect}
        accessibleName={effectOn ? q.disableEffect : q.enableEffect}
        title={q.effectHint}
        onToggle={toggleEffect}
      >
        {effectOn ? t.effects.modes[effectMode].label : q.off}
      </QuickPill>
      <QuickPill
        on={musicOn}
        label={q.backgroundMusic}
        accessibleName={musicOn ? q.pauseMusic : q.playMusic}
        onToggle={() => setMusic(!musicOn)}
      >
        <span className="quick-pill__track">
          {music.tracks[currentTrackId(trackId)].title} · {music.modes[playMode]}
        </span>
        <span className="quick-pill__action">{musicOn ? q.pause : q.play}</span>
      </QuickPill>
    </div>
  );
}
