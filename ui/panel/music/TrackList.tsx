// The ten tracks as buttons with title and subtitle; the current one carries the "current" badge,
// the others their 1-based number. Choosing one stores it and the player switches to it.

import { chooseTrack } from "./chooseTrack";
import { NoteMark } from "./NoteMark";
import { TRACK_IDS, type TrackId } from "./trackRules";
import { useTexts } from "../useTexts";

export interface TrackListProps {
  id: string;
  current: TrackId;
}

export function TrackList({ id, current }: TrackListProps) {
  const m = useTexts().backgroundMusic;
  return (
    <ul id={id} className="music-tracks">
      {TRACK_IDS.map((trackId, index) => {
        const isCurrent = trackId === current;
        const { title, subtitle } = m.tracks[trackId];
        return (
          <li key={trackId}>
            <button
              type="button"
              className="music-track"
              aria-pressed={isCurrent}
              data-track-id={trackId}
              onClick={() => chooseTrack(index)}
            >
              <span className="music-track__disc">
                <NoteMark className="music-track__mark" />
              </span>
              <span className="music-track__names">
                <span className="music-track__title">{title}</span>
                <span className="music-track__subtitle">{subtitle}</span>
              </span>
              <span className={isCurrent ? "badge" : "badge badge--muted"}>
                {isCurrent ? m.currentBadge : `${m.trackNumber} ${index + 1}`}
              </span>
            </button>
          </li>
        );
      })}
    </ul>
  );
}
