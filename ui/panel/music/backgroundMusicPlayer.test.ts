// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi, type MockInstance } from "vitest";
import { BackgroundMusicPlayer, PLAYBACK_FAILED_WARNING, type MusicElement } from "./backgroundMusicPlayer";
import { chooseTrack } from "./chooseTrack";
import type { TrackId } from "./trackRules";
import type { TrackUrls } from "./trackUrl";
import { logger } from "../../shared/logger";
import { useSettingsStore, type SettingsFields } from "../../state";
import { initialSettingsState } from "../../state/settingsStore";

const urlOf = (trackId: string) => `blob:lumora://localhost/${trackId}`;

/** Stands in for the web view's audio element, with the states the player reads. */
class FakeAudio implements MusicElement {
  src = "";
  currentTime = 0;
  volume = 1;
  loop = true;
  preload = "none";
  paused = true;
  ended = false;
  dataset: { trackId?: string } = {};
  sources: string[] = [];
  plays = 0;
  loads = 0;
  inDocument = true;
  /** What play() does beyond starting; a rejection stands for the web view refusing. */
  onPlay: () => Promise<void> = async () => {};
  private readonly endedListeners = new Set<() => void>();

  async play(): Promise<void> {
    this.plays += 1;
    await this.onPlay();
    this.paused = false;
    this.ended = false;
  }
  pause(): void {
    this.paused = true;
  }
  load(): void {
    this.loads += 1;
    this.paused = true;
    if (this.src !== "") this.sources.push(this.src);
  }
  removeAttribute(): void {
    this.src = "";
  }
  addEventListener(_type: "ended", listener: () => void): void {
    this.endedListeners.add(listener);
  }
  removeEventListener(_type: "ended", listener: () => void): void {
    this.endedListeners.delete(listener);
  }
  remove(): void {
    this.inDocument = false;
  }
  /** Plays to the end, as the media does without looping. */
  reachEnd(): void {
    this.currentTime = 95;
    this.paused = true;
    this.ended = true;
    for (const listener of this.endedListeners) listener();
  }
}

/** Track addresses answered at once, or, after `answerLater`, only when the test answers each. */
class FakeTrackUrls implements TrackUrls {
  released = 0;
  private later = false;
  private readonly pending = new Map<TrackId, { resolve(url: string): void; reject(error: Error): void }>();

  resolve(id: TrackId): Promise<string> {
    if (!this.later) return Promise.resolve(urlOf(id));
    return new Promise((resolve, reject) => this.pending.set(id, { resolve, reject }));
  }
  releaseAll(): void {
    this.released += 1;
  }
  answerLater(): void {
    this.later = true;
  }
  answer(id: TrackId, failure?: Error): void {
    const waiting = this.pending.get(id);
    if (!waiting) throw new Error(`${id} was not asked for`);
    this.pending.delete(id);
    if (failure) waiting.reject(failure);
    else waiting.resolve(urlOf(id));
  }
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));
const store = () => useSettingsStore.getState();

let audio: FakeAudio;
let urls: FakeTrackUrls;
let created: number;
let stop: () => void;
let warn: MockInstance<typeof logger.warn>;

function startPlayer(settings: Partial<SettingsFields>, random = () => 0.5): void {
  useSettingsStore.setState(settings);
  const player = new BackgroundMusicPlayer({
    createElement: () => {
      created += 1;
      return audio;
    },
    urls,
    random,
  });
  stop = player.start();
}

beforeEach(() => {
  useSettingsStore.setState(initialSettingsState());
  audio = new FakeAudio();
  urls = new FakeTrackUrls();
  created = 0;
  warn = vi.spyOn(logger, "warn").mockImplementation(() => {});
});
afterEach(() => {
  stop();
  vi.restoreAllMocks();
});

describe("the background music player", () => {
  it("starts the stored track when music is on, at the stored volume, marked with its id", async () => {
    startPlayer({ backgroundMusicEnabled: true, backgroundMusicTrackId: "bgm-track-08.mp3", backgroundMusicTrackIndex: 7, backgroundMusicVolume: 0.4 });
    await settle();
    expect(audio).toMatchObject({ src: urlOf("bgm-track-08.mp3"), volume: 0.4, loop: false, preload: "auto", plays: 1, paused: false });
    expect(audio.dataset.trackId).toBe("bgm-track-08.mp3");
  });

  it("starts the wrapped index when the stored id is unknown, and stores the track it plays", async () => {
    startPlayer({ backgroundMusicEnabled: true, backgroundMusicTrackId: "bgm-track-99.mp3", backgroundMusicTrackIndex: 12 });
    await settle();
    expect(audio.src).toBe(urlOf("bgm-track-03.mp3"));
    expect(store()).toMatchObject({ backgroundMusicTrackIndex: 2, backgroundMusicTrackId: "bgm-track-03.mp3" });
    expect(audio.sources).toEqual([urlOf("bgm-track-03.mp3")]);
  });

  it("creates no element while music is off and nothing was chosen", async () => {
    startPlayer({ backgroundMusicEnabled: false });
    await settle();
    expect(created).toBe(0);
  });

  it("ends on the last choice when an earlier track's file is found later", async () => {
    urls.answerLater();
    startPlayer({ backgroundMusicEnabled: true });
    chooseTrack(5);
    chooseTrack(6);
    urls.answer("bgm-track-07.mp3");
    await settle();
    urls.answer("bgm-track-06.mp3");
    urls.answer("bgm-track-04.mp3");
    await settle();

    expect(audio.sources).toEqual([urlOf("bgm-track-07.mp3")]);
    expect(audio.plays).toBe(1);
    expect(store()).toMatchObject({ backgroundMusicTrackIndex: 6, backgroundMusicTrackId: "bgm-track-07.mp3" });
  });

  it("does not play a track that was still loading when music was switched off", async () => {
    urls.answerLater();
    startPlayer({ backgroundMusicEnabled: true });
    store().setBackgroundMusicEnabled(false);
    urls.answer("bgm-track-04.mp3");
    await settle();
    expect(audio.src).toBe(urlOf("bgm-track-04.mp3"));
    expect(audio.plays).toBe(0);
  });

  it("loads a track chosen while music is off without a sound, and plays it from the start once music is on", async () => {
    startPlayer({ backgroundMusicEnabled: true });
    await settle();
    audio.currentTime = 30;
    store().setBackgroundMusicEnabled(false);
    chooseTrack(8);
    await settle();
    expect(audio).toMatchObject({ src: urlOf("bgm-track-09.mp3"), currentTime: 0, paused: true, plays: 1 });

    store().setBackgroundMusicEnabled(true);
    await settle();
    expect(audio).toMatchObject({ src: urlOf("bgm-track-09.mp3"), currentTime: 0, paused: false, plays: 2 });
  });

  it.each<[string, () => void]>([
    ["choosing the current track", () => chooseTrack(3)],
    ["an index that wraps onto the current track", () => store().setBackgroundMusicTrackIndex(13)],
    ["another play mode", () => store().setBackgroundMusicPlayMode("shuffle")],
    ["switching music off and on again", () => {
      store().setBackgroundMusicEnabled(false);
      store().setBackgroundMusicEnabled(true);
    }],
  ])("leaves the playing track where it is after %s", async (_case, change) => {
    startPlayer({ backgroundMusicEnabled: true });
    await settle();
    audio.currentTime = 42;
    change();
    await settle();
    expect(audio).toMatchObject({ src: urlOf("bgm-track-04.mp3"), currentTime: 42, loads: 1, paused: false });
  });

  it("applies a volume change at once", async () => {
    startPlayer({ backgroundMusicEnabled: true });
    await settle();
    store().setBackgroundMusicVolume(0.25);
    expect(audio.volume).toBe(0.25);
  });

  it.each([
    ["repeat-one starts the same track again", "repeat-one", 0.5, "bgm-track-04.mp3"],
    ["in order plays the next track", "sequential", 0.5, "bgm-track-05.mp3"],
    // Index 3 ended; a draw of 0.35 falls on the fourth of the nine others, index 4.
    ["shuffle draws among the other tracks", "shuffle", 0.35, "bgm-track-05.mp3"],
  ] as const)("at a track's end, %s from its beginning", async (_case, mode, draw, next) => {
    startPlayer({ backgroundMusicEnabled: true, backgroundMusicPlayMode: mode }, () => draw);
    await settle();
    audio.reachEnd();
    await settle();
    expect(audio).toMatchObject({ src: urlOf(next), currentTime: 0, paused: false, ended: false, plays: 2 });
    expect(store().backgroundMusicTrackId).toBe(next);
  });

  it("plays nothing at a track's end once music is off", async () => {
    startPlayer({ backgroundMusicEnabled: true, backgroundMusicPlayMode: "sequential" });
    await settle();
    useSettingsStore.setState({ backgroundMusicEnabled: false });
    audio.reachEnd();
    await settle();
    expect(audio).toMatchObject({ src: urlOf("bgm-track-04.mp3"), plays: 1 });
  });

  it("logs a refused start as one warning, and tries again when music is switched on again", async () => {
    audio.onPlay = () => Promise.reject(new DOMException("not allowed", "NotAllowedError"));
    startPlayer({ backgroundMusicEnabled: true });
    await settle();
    expect(warn.mock.calls.map(([message]) => message)).toEqual([PLAYBACK_FAILED_WARNING]);

    audio.onPlay = async () => {};
    store().setBackgroundMusicEnabled(false);
    store().setBackgroundMusicEnabled(true);
    await settle();
    expect(audio).toMatchObject({ paused: false, plays: 2 });
    expect(warn).toHaveBeenCalledTimes(1);
  });

  it("takes a start cut short by its own switch-off as no failure", async () => {
    audio.onPlay = () => Promise.reject(new DOMException("interrupted by a call to pause()", "AbortError"));
    startPlayer({ backgroundMusicEnabled: true });
    await settle();
    expect(warn).not.toHaveBeenCalled();
  });

  it("stays silent on a missing track until another is chosen", async () => {
    urls.answerLater();
    startPlayer({ backgroundMusicEnabled: true });
    const missing = new Error("Bundled background music is missing: bgm-track-04.mp3");
    urls.answer("bgm-track-04.mp3", missing);
    await settle();
    expect(created).toBe(0);
    expect(warn).toHaveBeenCalledWith("Background music could not be loaded", missing);

    chooseTrack(0);
    urls.answer("bgm-track-01.mp3");
    await settle();
    expect(audio).toMatchObject({ src: urlOf("bgm-track-01.mp3"), paused: false });
  });

  it("stops for good when the panel goes away, also for a track still loading", async () => {
    startPlayer({ backgroundMusicEnabled: true });
    await settle();
    urls.answerLater();
    chooseTrack(1);
    stop();
    urls.answer("bgm-track-02.mp3");
    await settle();
    expect(audio).toMatchObject({ src: "", currentTime: 0, paused: true, loads: 2, inDocument: false });
    expect(created).toBe(1);
    expect(urls.released).toBe(1);
  });
});
