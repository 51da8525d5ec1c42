// The music section of the settings screen: music on or off with the current track, the track list
// opened on request, the play mode and the volume. What it changes goes to the settings store, which
// the player follows.

import { useId, useState, type CSSProperties } from "react";
import { NoteMark } from "./NoteMark";
import { currentTrackId } from "./trackRules";
import { TrackList } from "./TrackList";
import { SegmentedChoice } from "../controls/SegmentedChoice";
import { ToggleSwitch } from "../controls/ToggleSwitch";
import { useTexts } from "../useTexts";
import { useSettingsStore, type MusicPlayMode } from "../../state";
import { MUSIC_PLAY_MODES } from "../../state/settingsDefaults";
import "./MusicSection.css";

export function MusicSection() {
  const m = useTexts().backgroundMusic;
  const enabled = useSettingsStore((state) => state.backgroundMusicEnabled);
  const trackId = useSettingsStore((state) => state.backgroundMusicTrackId);
  const playMode = useSettingsStore((state) => state.backgroundMusicPlayMode);
  const volume = useSettingsStore((state) => state.backgroundMusicVolume);
  const setEnabled = useSettingsStore((state) => state.setBackgroundMusicEnabled);
  const setPlayMode = useSettingsStore((state) => state.setBackgroundMusicPlayMode);
  const setVolume = useSettingsStore((state) => state.setBackgroundMusicVolume);
  const [listOpen, setListOpen] = useState(false);
  const headingId = useId();
  const listId = useId();

  const current = currentTrackId(trackId);
  const percent = Math.round(volume * 100);
  const modes = MUSIC_PLAY_MODES.map((mode: MusicPlayMode) => ({ value: mode, label: m.modes[mode] }));

  return (
    <section className="music-section" aria-labelledby={headingId} data-testid="music-section">
      <header className="music-section__head">
        <span className={enabled ? "music-section__icon music-section__icon--on" : "music-section__icon"}>
          <NoteMark className="music-section__mark" />
        </span>
        <div className="music-section__heading">
          <h2 id={headingId} className="music-section__title">
            {m.title}
          </h2>
          <p className="music-section__current">
            {m.current}: <strong>{m.tracks[current].title}</strong>
          </p>
        </div>
        <ToggleSwitch on={enabled} nameWhenOn={m.disable} nameWhenOff={m.enable} onToggle={() => setEnabled(!enabled)} />
      </header>

      <div className="music-section__row">
        <div className="music-section__label">
          <span className="music-section__name">{m.track}</span>
          <span className="music-section__detail">{m.tracks[current].subtitle}</span>
        </div>
        <button
          type="button"
          className="pill-button"
          aria-expanded={listOpen}
          aria-controls={listId}
          onClick={() => setListOpen(!listOpen)}
        >
          {listOpen ? m.collapseTracks : m.choose}
        </button>
      </div>
      {listOpen && <TrackList id={listId} current={current} />}

      <div className="music-section__row">
        <span className="music-section__name">{m.playMode}</span>
        <SegmentedChoice label={m.playMode} options={modes} value={playMode} onChange={setPlayMode} />
      </div>

      <div className="music-section__row">
        <div className="music-section__label">
          <span className="music-section__name">{m.volume}</span>
          <span className="music-section__detail music-section__percent">{percent}%</span>
        </div>
        <input
          type="range"
          className="music-section__volume"
          min={0}
          max={1}
          step={0.01}
          value={volume}
          aria-label={m.volumeLabel}
          style={{ "--fill": `${percent}%` } as CSSProperties}
          onChange={(event) => setVolume(Number(event.target.value))}
        />
      </div>
    </section>
  );
}
