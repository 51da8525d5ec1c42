import { describe, expect, it } from "vitest";
import { currentTrackId, nextTrackIndex, startTrackIndex, trackIdAt, wrapTrackIndex } from "./trackRules";
import { seededRandom } from "../../shared/seededRandom";

describe("wrapTrackIndex", () => {
  it.each([
    ["an index inside the list", 7, 7],
    ["one before the first", -1, 9],
    ["past the end", 12, 2],
    ["far below the start", -23, 7],
    ["a fraction", 3.7, 3],
    ["a negative fraction, truncated towards zero", -3.7, 7],
    ["not a number", Number.NaN, 0],
    ["infinity", Number.POSITIVE_INFINITY, 0],
  ])("%s: %d -> %d", (_case, index, wrapped) => {
    expect(wrapTrackIndex(index)).toBe(wrapped);
  });
});

describe("the track the player starts with", () => {
  it.each([
    ["a known id wins over its index", "bgm-track-08.mp3", 3, 7],
    ["an unknown id falls back to the wrapped index", "bgm-track-99.mp3", 12, 2],
    ["an empty id falls back to the index", "", 5, 5],
  ])("%s", (_case, trackId, storedIndex, start) => {
    expect(startTrackIndex(trackId, storedIndex)).toBe(start);
  });
});

describe("the track named as current", () => {
  it.each([
    ["bgm-track-06.mp3", "bgm-track-06.mp3"],
    ["bgm-track-99.mp3", "bgm-track-01.mp3"],
  ])("%s -> %s", (stored, shown) => {
    expect(currentTrackId(stored)).toBe(shown);
  });

  it("reads the ids in their fixed order", () => {
    expect([0, 9, 10, -1].map(trackIdAt)).toEqual(["bgm-track-01.mp3", "bgm-track-10.mp3", "bgm-track-01.mp3", "bgm-track-10.mp3"]);
  });
});

describe("the track after one has ended", () => {
  const never = () => {
    throw new Error("only shuffle draws");
  };

  it.each([
    ["repeat-one plays the same track again", "repeat-one", 4, 4],
    ["in order goes to the next", "sequential", 4, 5],
    ["in order wraps after the last", "sequential", 9, 0],
  ] as const)("%s", (_case, mode, ended, next) => {
    expect(nextTrackIndex(ended, mode, never)).toBe(next);
  });

  it.each([
    ["the lowest draw", 0, 0, 1],
    ["the highest draw", 0.999999, 9, 8],
  ])("shuffle skips the ended track at %s", (_case, draw, ended, next) => {
    expect(nextTrackIndex(ended, "shuffle", () => draw)).toBe(next);
  });

  it("shuffle never repeats the ended track and reaches every other one", () => {
    const random = seededRandom(20240611);
    const seen = new Set<number>();
    let current = 3;
    for (let end = 0; end < 200; end += 1) {
      const next = nextTrackIndex(current, "shuffle", random);
      expect(next, `end ${end}`).not.toBe(current);
      expect(next).toBeGreaterThanOrEqual(0);
      expect(next).toBeLessThan(10);
      seen.add(next);
      current = next;
    }
    expect(seen.size).toBe(10);
  });
});
