// Background music: the music section of the settings screen and the track names shown there
// and in the header's music pill.
import type { TextsOf } from "./textTable";

/** Track id -> title and subtitle; the tracks carry these names in both languages. */
const trackNames = {
  "bgm-track-01.mp3": { title: "Piano Piece 1", subtitle: "Piano Set 1" },
  "bgm-track-02.mp3": { title: "Piano Piece 2", subtitle: "Piano Set 2" },
  "bgm-track-03.mp3": { title: "Piano Piece 3", subtitle: "Piano Set 2" },
  "bgm-track-04.mp3": { title: "Piano Piece 4", subtitle: "Piano Set 3" },
  "bgm-track-05.mp3": { title: "Piano Piece 5", subtitle: "Piano Set 4" },
  "bgm-track-06.mp3": { title: "Piano Piece 6", subtitle: "Piano Set 2" },
  "bgm-track-07.mp3": { title: "Piano Piece 7", subtitle: "Piano Set 5" },
  "bgm-track-08.mp3": { title: "Piano Piece 8", subtitle: "Piano Set 4" },
  "bgm-track-09.mp3": { title: "Piano Piece 9", subtitle: "Piano Set 4" },
  "bgm-track-10.mp3": { title: "Piano Piece 10", subtitle: "Piano Set 6" },
} as const;

export const musicZh = {
  backgroundMusic: {
    title: "背景音乐",
    current: "当前",
    track: "曲目",
    choose: "选择音乐",
    collapseTracks: "收起曲目",
    playMode: "播放模式",
    volume: "音量",
    volumeLabel: "背景音乐音量",
    modes: {
      "repeat-one": "单曲循环",
      sequential: "列表顺序",
      shuffle: "随机播放",
    },
    trackNumber: "曲目",
    currentBadge: "当前",
    disable: "关闭背景音乐",
    enable: "开启背景音乐",
    tracks: trackNames,
  },
} as const;

export const musicEn: TextsOf<typeof musicZh> = {
  backgroundMusic: {
    title: "Background Music",
    current: "Current",
    track: "Track",
    choose: "Choose Music",
    collapseTracks: "Hide Tracks",
    playMode: "Play Mode",
    volume: "Volume",
    volumeLabel: "Background music volume",
    modes: {
      "repeat-one": "Repeat One",
      sequential: "In Order",
      shuffle: "Shuffle",
    },
    trackNumber: "Track",
    currentBadge: "Current",
    disable: "Disable background music",
    enable: "Enable background music",
    tracks: trackNames,
  },
};
