// The control panel's background music in Debian's Chromium (with its own audio output) against the
// browser shell: the stored track starts with the panel; a track chosen in the music section replaces it
// and is saved; at a track's end repeat-one starts it again and in-order moves on; with music off a
// chosen track loads without a sound and plays from its start once music is on; the header's music pill
// and the section's switch show and change the same setting. The audio element is read from the page,
// where it sits marked data-testid="background-music", with the track it holds as data-track-id.
// Usage: LUMORA3D_BROWSER=<path to lumora3d-browser> node --test
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { CALM_DISPLAY, goTo, openPanel } from "./panel.mjs";
import { browserSession } from "./session.mjs";
import { pageCondition } from "./shell.mjs";
import { eventually } from "./eventually.mjs";

const session = browserSession("lumora-music-");

// English, a calm display case, and the music on.
const MUSIC_ON = { language: "en", ...CALM_DISPLAY, backgroundMusicEnabled: true };

// Waits until the music element matches every field given in `want`: track (the id it holds),
// paused, endings (ended events since countEndings), timeAbove, timeBelow, durationAbove; its state then.
async function musicBecomes(main, want) {
  const handle = await pageCondition(main, (want) => {
    const audio = document.querySelector('[data-testid="background-music"]');
    if (!audio?.src) return null;
    const state = {
      track: audio.dataset.trackId,
      paused: audio.paused,
      time: audio.currentTime,
      duration: audio.duration,
      volume: audio.volume,
      endings: Number(audio.dataset.endings ?? 0),
    };
    const matches =
      (want.track === undefined || state.track === want.track) &&
      (want.paused === undefined || state.paused === want.paused) &&
      (want.endings === undefined || state.endings === want.endings) &&
      (want.timeAbove === undefined || state.time > want.timeAbove) &&
      (want.timeBelow === undefined || state.time < want.timeBelow) &&
      (want.durationAbove === undefined || state.duration > want.durationAbove);
    return matches ? state : null;
  }, want, { timeout: 15000 }).catch(async (error) => {
    const seen = await main.getByTestId("background-music").evaluate((a) => `${a.src} paused=${a.paused} at ${a.currentTime}`).catch(() => "no element");
    throw new Error(`the music never became ${JSON.stringify(want)} (last: ${seen}): ${error.message}`);
  });
  return handle.jsonValue();
}

// Playing `track`, its position moving past `timeAbove` seconds: sound is really being made.
const playing = (main, track, timeAbove = 0.3) => musicBecomes(main, { track, paused: false, timeAbove });

const openSection = async (main) => {
  await goTo(main, "Settings");
  await main.getByTestId("music-section").waitFor();
};

async function chooseTrack(main, title) {
  const list = main.getByRole("button", { name: "Choose Music" });
  if (await list.isVisible()) await list.click();
  await main.locator(".music-track", { hasText: new RegExp(`^${title}Piano Set`) }).click();
}

const musicPill = (main, text) => main.getByRole("button", { name: /background music$/ }).getByText(text, { exact: true });

// Waits until the saved record holds `fields` (the panel saves half a second after a change).
const savedBecomes = (dataDir, fields) => eventually(() => {
  const saved = JSON.parse(readFileSync(join(dataDir, "app_settings.json"), "utf8"));
  return Object.fromEntries(Object.keys(fields).map((key) => [key, saved[key]]));
}, { until: (seen) => JSON.stringify(seen) === JSON.stringify(fields), what: `the saved ${JSON.stringify(fields)}` });

test("the stored track starts with the panel, at the stored volume", async (t) => {
  const { main } = await openPanel(session, t, {
    stored: { ...MUSIC_ON, backgroundMusicTrackId: "bgm-track-06.mp3", backgroundMusicTrackIndex: 5, backgroundMusicVolume: 0.35 },
  });
  const state = await playing(main, "bgm-track-06.mp3");
  assert.equal(state.volume, 0.35);
});

test("a track chosen in the music section replaces the playing one and is saved", async (t) => {
  const { main, dataDir } = await openPanel(session, t, { stored: MUSIC_ON });
  await playing(main, "bgm-track-04.mp3");
  await openSection(main);
  await chooseTrack(main, "Piano Piece 9");
  await playing(main, "bgm-track-09.mp3");
  await musicPill(main, "Piano Piece 9 · Repeat One").waitFor();
  await savedBecomes(dataDir, { backgroundMusicTrackId: "bgm-track-09.mp3", backgroundMusicTrackIndex: 8 });
});

for (const [modeName, next] of [
  ["Repeat One", "bgm-track-04.mp3"],
  ["In Order", "bgm-track-05.mp3"],
]) {
  test(`at a track's end, ${modeName} plays ${next} from its start`, async (t) => {
    const { main } = await openPanel(session, t, { stored: MUSIC_ON });
    await playing(main, "bgm-track-04.mp3");
    await openSection(main);
    await main.getByRole("radio", { name: modeName }).check();
    // countEndings: each ended event is counted on the element, then the track is taken near its end.
    await main.getByTestId("background-music").evaluate((audio) => {
      audio.addEventListener("ended", () => (audio.dataset.endings = String(Number(audio.dataset.endings ?? 0) + 1)));
      audio.currentTime = audio.duration - 0.6;
    });
    await musicBecomes(main, { track: next, paused: false, endings: 1, timeAbove: 0.2, timeBelow: 10, durationAbove: 30 });
  });
}

test("with music off a chosen track loads silently and plays from its start once music is on; pill and switch agree", async (t) => {
  const { main } = await openPanel(session, t, { stored: MUSIC_ON });
  await playing(main, "bgm-track-04.mp3", 2);
  await openSection(main);
  const musicSwitch = main.getByTestId("music-section").getByRole("switch");

  await main.getByRole("button", { name: "Pause background music" }).click();
  await musicBecomes(main, { paused: true });
  assert.equal(await musicSwitch.getAttribute("aria-label"), "Enable background music");
  assert.equal(await musicSwitch.getAttribute("aria-checked"), "false");

  await chooseTrack(main, "Piano Piece 2");
  await musicBecomes(main, { track: "bgm-track-02.mp3", durationAbove: 30 });
  const loaded = await main.getByTestId("background-music").evaluate((audio) => ({ paused: audio.paused, time: audio.currentTime }));
  assert.deepEqual(loaded, { paused: true, time: 0 });
  await musicPill(main, "Piano Piece 2 · Repeat One").waitFor();

  await musicSwitch.click();
  await musicBecomes(main, { track: "bgm-track-02.mp3", paused: false, timeAbove: 0.2, timeBelow: 2 });
  assert.equal(await musicSwitch.getAttribute("aria-label"), "Disable background music");
  await main.getByRole("button", { name: "Pause background music" }).waitFor();
});
