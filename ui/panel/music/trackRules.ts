// The background music's tracks and the rules that pick one: wrapping an index into the list, the
// track the player starts with, the track shown as current, and the track after one has ended.

import type { MusicPlayMode } from "../../state";

/** The tracks in their fixed order: a track's index is its position, its id the file's name. */
export const TRACK_IDS = [
  "bgm-track-01.mp3",
  "bgm-track-02.mp3",
  "bgm-track-03.mp3",
  "bgm-track-04.mp3",
  "bgm-track-05.mp3",
  "bgm-track-06.mp3",
  "bgm-track-07.mp3",
  "bgm-track-08.mp3",
  "bgm-track-09.mp3",
  "bgm-track-10.mp3",
] as const;

export type TrackId = (typeof TRACK_IDS)[number];

const TRACK_COUNT = TRACK_IDS.length;

/** Where a page without the core's bridge (a plain browser) reads a track. */
export function trackWebPath(id: TrackId): string {
  return `/audio/bgm_candidates/${id}`;
}

/** An index truncated towards zero (non-finite counts as 0) and taken into 0-9, negatives from the end. */
export function wrapTrackIndex(index: number): number {
  const whole = Number.isFinite(index) ? Math.trunc(index) : 0;
  return ((whole % TRACK_COUNT) + TRACK_COUNT) % TRACK_COUNT;
}

/** The track at an index, wrapped. */
export function trackIdAt(index: number): TrackId {
  return TRACK_IDS[wrapTrackIndex(index)] ?? TRACK_IDS[0];
}

function positionOf(trackId: string): number {
  return (TRACK_IDS as readonly string[]).indexOf(trackId);
}

/** The id is authoritative; the stored index stands in only for an id the list does not know. */
export function startTrackIndex(trackId: string, storedIndex: number): number {
  const position = positionOf(trackId);
  return position >= 0 ? position : wrapTrackIndex(storedIndex);
}

/** The track the music section and the header name as current: the stored id's, else the first. */
export function currentTrackId(trackId: string): TrackId {
  return TRACK_IDS[positionOf(trackId)] ?? TRACK_IDS[0];
}

/**
 * The index to play after the track at `ended` has ended. Shuffle draws uniformly among the other
 * tracks (`random` returns a number in [0, 1)), so the track that just ended never comes straight back.
 */
export function nextTrackIndex(ended: number, mode: MusicPlayMode, random: () => number): number {
  switch (mode) {
    case "repeat-one":
      return ended;
    case "shuffle": {
      const draw = Math.floor(random() * (TRACK_COUNT - 1));
      return draw >= ended ? draw + 1 : draw;
    }
    case "sequential":
      return (ended + 1) % TRACK_COUNT;
  }
}
