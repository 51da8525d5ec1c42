import { describe, expect, it } from "vitest";
import { chooseFigureClips } from "./figureClips";

const custom = { sourceKind: "custom", animations: {} } as const;

describe("chooseFigureClips", () => {
  it.each([
    { name: "an idle clip and a reaction", clips: ["Walk", "Idle_Loop", "Jump"], idle: "Idle_Loop", react: "Jump" },
    { name: "the name in any case", clips: ["IDLE", "BigWave"], idle: "IDLE", react: "BigWave" },
    { name: "without an idle clip the first plays", clips: ["Walk", "Run"], idle: "Walk", react: undefined },
    { name: "reaction words", clips: ["Stand", "happy_dance"], idle: "Stand", react: "happy_dance" },
    { name: "a react clip", clips: ["idle", "React"], idle: "idle", react: "React" },
    { name: "a lone wave is both", clips: ["Wave"], idle: "Wave", react: "Wave" },
    { name: "no clips", clips: [], idle: undefined, react: undefined },
  ])("custom figure: $name", ({ clips, idle, react }) => {
    expect(chooseFigureClips(custom, clips)).toEqual({ idle, react });
  });

  it.each([
    { name: "no clips named: none play", animations: {} as Record<string, string>, clips: ["Idle", "Jump"], idle: undefined, react: undefined },
    { name: "the named clips", animations: { idle: "Breathe", react: "Hop" }, clips: ["Breathe", "Hop", "Idle"], idle: "Breathe", react: "Hop" },
    { name: "a named clip the model lacks", animations: { idle: "Breathe", react: "Hop" }, clips: ["Breathe"], idle: "Breathe", react: undefined },
  ])("catalogue figure: $name", ({ animations, clips, idle, react }) => {
    expect(chooseFigureClips({ sourceKind: "bundled", animations }, clips)).toEqual({ idle, react });
  });
});
