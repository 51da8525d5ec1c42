// The local settings screen, top to bottom: the view reset, the four switches and the show/hide
// shortcut, the music, the display effects, material, tuning and frame rate, the two display windows'
// sizes, click-through, the monitor it is shown on and standing aside for fullscreen windows, and the way
// to the about page.
// Everything but launch at startup is a settings store operation, which the display window follows.

import { AutoStartRow } from "./AutoStartRow";
import { EffectsBlock } from "./EffectsBlock";
import { FrameBudgetRow } from "./FrameBudgetRow";
import { FullscreenHidingRow } from "./FullscreenHidingRow";
import { MaterialStyleRow } from "./MaterialStyleRow";
import { SettingRow } from "./SettingRow";
import { ShowShortcutRow } from "./ShowShortcutRow";
import { ShowOnRow } from "./ShowOnRow";
import { SwitchRow } from "./SwitchRow";
import { ToneBlock } from "./ToneBlock";
import { DisplayWindowRows } from "./DisplayWindowRows";
import { MusicSection } from "../music/MusicSection";
import { usePanelStore } from "../panelStore";
import { useTexts } from "../useTexts";
import { useSettingsStore } from "../../state";
import "./SettingsScreen.css";

export function SettingsScreen() {
  const t = useTexts();
  const s = t.settings;
  const autoRotate = useSettingsStore((state) => state.autoRotate);
  const soundEnabled = useSettingsStore((state) => state.soundEnabled);
  const resetView = useSettingsStore((state) => state.resetView);
  const toggleAutoRotate = useSettingsStore((state) => state.toggleAutoRotate);
  const toggleSound = useSettingsStore((state) => state.toggleSound);
  const eyesFollowPointer = useSettingsStore((state) => state.eyesFollowPointer);
  const toggleEyesFollowPointer = useSettingsStore((state) => state.toggleEyesFollowPointer);
  const goTo = usePanelStore((state) => state.goTo);

  return (
    <div className="settings-screen" data-testid="settings-screen">
      <h2 className="settings-screen__title">{s.title}</h2>

      <section className="settings-card">
        <SettingRow title={s.viewResetTitle} description={s.viewResetDescription}>
          <button type="button" className="pill-button" onClick={resetView}>
            {t.actions.resetAll}
          </button>
        </SettingRow>
        <SwitchRow title={s.autoRotateTitle} description={s.autoRotateDescription} on={autoRotate} onToggle={toggleAutoRotate} />
        <SwitchRow
          title={s.eyesFollowPointerTitle}
          description={s.eyesFollowPointerDescription}
          on={eyesFollowPointer}
          onToggle={toggleEyesFollowPointer}
        />
        <AutoStartRow />
        <SwitchRow title={s.soundTitle} description={s.soundDescription} on={soundEnabled} onToggle={toggleSound} />
        <ShowShortcutRow />
      </section>

      <MusicSection />
      <EffectsBlock />

      <section className="settings-card">
        <MaterialStyleRow />
        <ToneBlock />
        <FrameBudgetRow />
      </section>

      <section className="settings-card">
        <DisplayWindowRows />
        <ShowOnRow />
        <FullscreenHidingRow />
      </section>

      <section className="settings-card">
        <SettingRow title={t.nav.about} description={s.aboutDescription}>
          <button type="button" className="pill-button" onClick={() => goTo("about")}>
            {s.aboutAction}
          </button>
        </SettingRow>
      </section>
    </div>
  );
}
