// The control panel's background music: one audio element that follows the music fields of the
// settings store (on or off, the track's index, the volume, the play mode) and moves on by itself
// when a track ends.

import { nextTrackIndex, startTrackIndex, trackIdAt, wrapTrackIndex } from "./trackRules";
import type { TrackUrls } from "./trackUrl";
import { logger } from "../../shared/logger";
import { useSettingsStore, type SettingsState } from "../../state";

export const PLAYBACK_FAILED_WARNING = "Background music playback was blocked or failed";

/** The part of an audio element the player uses. */
export interface MusicElement {
  src: string;
  currentTime: number;
  volume: number;
  loop: boolean;
  preload: string;
  /** data-track-id: the track the element holds, for whoever inspects the page. */
  readonly dataset: { trackId?: string };
  readonly paused: boolean;
  readonly ended: boolean;
  play(): Promise<void>;
  pause(): void;
  load(): void;
  removeAttribute(name: "src"): void;
  addEventListener(type: "ended", listener: () => void): void;
  removeEventListener(type: "ended", listener: () => void): void;
  remove(): void;
}

export interface BackgroundMusicDeps {
  /** Makes the element, on first use. */
  createElement(): MusicElement;
  urls: TrackUrls;
  /** The shuffle's random source, a number in [0, 1). */
  random(): number;
}

interface LoadOptions {
  /** Start from the beginning even when the track is already the element's. */
  restart: boolean;
}

/** play() settles with AbortError when the player's own pause() or load() cuts a start short. */
function isInterruption(error: unknown): boolean {
  return typeof error === "object" && error !== null && "name" in error && error.name === "AbortError";
}

function absoluteAddress(url: string): string {
  return new URL(url, document.baseURI).href;
}

export class BackgroundMusicPlayer {
  private element: MusicElement | null = null;
  private loadedIndex: number | null = null;
  /** Each load takes the next number; a load that finds a higher one has been overtaken. */
  private request = 0;

  constructor(private readonly deps: BackgroundMusicDeps) {}

  /** Follows the settings store from now on; the returned function stops the music for good. */
  start(): () => void {
    const unsubscribe = useSettingsStore.subscribe((state, previous) => this.follow(state, previous));
    this.followEnabled(useSettingsStore.getState());
    return () => {
      unsubscribe();
      this.dispose();
    };
  }

  private follow(state: SettingsState, previous: SettingsState): void {
    if (state.backgroundMusicEnabled !== previous.backgroundMusicEnabled) this.followEnabled(state);
    if (state.backgroundMusicTrackIndex !== previous.backgroundMusicTrackIndex) this.followIndex(state);
    if (state.backgroundMusicVolume !== previous.backgroundMusicVolume && this.element) {
      this.element.volume = state.backgroundMusicVolume;
    }
  }

  private followEnabled(state: SettingsState): void {
    if (state.backgroundMusicEnabled) {
      void this.play(startTrackIndex(state.backgroundMusicTrackId, state.backgroundMusicTrackIndex), { restart: false });
    } else {
      this.pause();
    }
  }

  /** A track chosen elsewhere (the music section, another window's record); the loaded one stays. */
  private followIndex(state: SettingsState): void {
    const index = wrapTrackIndex(state.backgroundMusicTrackIndex);
    if (index === this.loadedIndex) return;
    if (state.backgroundMusicEnabled) void this.play(index, { restart: true });
    else void this.load(index, { restart: true });
  }

  private readonly onEnded = (): void => {
    if (this.loadedIndex === null) return;
    const { backgroundMusicPlayMode, backgroundMusicEnabled } = useSettingsStore.getState();
    const next = nextTrackIndex(this.loadedIndex, backgroundMusicPlayMode, this.deps.random);
    if (backgroundMusicEnabled) void this.play(next, { restart: true });
  };

  private audio(): MusicElement {
    if (this.element === null) {
      const element = this.deps.createElement();
      element.loop = false;
      element.preload = "auto";
      element.addEventListener("ended", this.onEnded);
      this.element = element;
    }
    return this.element;
  }

  /**
   * Puts track `index` into the element; false when a later load overtook this one or the track is
   * missing, which leaves the player silent until another is chosen or the music is switched again.
   */
  private async load(index: number, { restart }: LoadOptions): Promise<boolean> {
    const wrapped = wrapTrackIndex(index);
    const trackId = trackIdAt(wrapped);
    const request = ++this.request;
    let url: string;
    try {
      url = await this.deps.urls.resolve(trackId);
    } catch (error) {
      if (request === this.request) logger.warn("Background music could not be loaded", error);
      return false;
    }
    if (request !== this.request) return false;

    const audio = this.audio();
    if (audio.src !== absoluteAddress(url)) {
      audio.pause();
      audio.src = url;
      audio.dataset.trackId = trackId;
      audio.currentTime = 0;
      audio.load();
    } else if (restart) {
      audio.currentTime = 0;
    }
    audio.volume = useSettingsStore.getState().backgroundMusicVolume;
    // Set before the store hears of it, so the index change that follows is known as this track.
    this.loadedIndex = wrapped;
    this.storeTrack(wrapped);
    return true;
  }

  private async play(index: number, options: LoadOptions): Promise<void> {
    if (!(await this.load(index, options))) return;
    // Switched off while the track was loading: it stays loaded and silent.
    if (!useSettingsStore.getState().backgroundMusicEnabled) return;
    const audio = this.audio();
    if (!audio.paused && !audio.ended && !options.restart) return;
    try {
      await audio.play();
    } catch (error) {
      if (!isInterruption(error)) logger.warn(PLAYBACK_FAILED_WARNING, error);
    }
  }

  private pause(): void {
    this.element?.pause();
    if (this.loadedIndex !== null) this.storeTrack(this.loadedIndex);
  }

  private storeTrack(index: number): void {
    const settings = useSettingsStore.getState();
    const trackId = trackIdAt(index);
    if (settings.backgroundMusicTrackIndex !== index) settings.setBackgroundMusicTrackIndex(index);
    if (settings.backgroundMusicTrackId !== trackId) settings.setBackgroundMusicTrackId(trackId);
  }

  private dispose(): void {
    // Loads still on their way find themselves overtaken.
    this.request += 1;
    const audio = this.element;
    this.element = null;
    this.loadedIndex = null;
    if (audio !== null) {
      audio.removeEventListener("ended", this.onEnded);
      audio.pause();
      audio.currentTime = 0;
      audio.removeAttribute("src");
      audio.load();
      audio.remove();
    }
    this.deps.urls.releaseAll();
  }
}
