import { describe, expect, it } from "vitest";
import { chooseFigureClips, type ClipFallback, type MotionState } from "./figureClips";

const WAVE = "motion:6f1c2a4e-8d3b-4c5a-9e7f-0a1b2c3d4e5f";
const WAVE_ID = "6f1c2a4e-8d3b-4c5a-9e7f-0a1b2c3d4e5f";

describe("chooseFigureClips", () => {
  it.each<{
    name: string;
    animations?: Record<string, string>;
    clips: string[];
    motions?: [string, MotionState][];
    idle: string | undefined;
    react: string | undefined;
    fallbacks?: ClipFallback[];
  }>([
    { name: "an idle clip and a reaction", clips: ["Walk", "Idle_Loop", "Jump"], idle: "Idle_Loop", react: "Jump" },
    { name: "the name in any case", clips: ["IDLE", "BigWave"], idle: "IDLE", react: "BigWave" },
    { name: "without an idle clip the first plays", clips: ["Walk", "Run"], idle: "Walk", react: undefined },
    { name: "reaction words", clips: ["Stand", "happy_dance"], idle: "Stand", react: "happy_dance" },
    { name: "a react clip", clips: ["idle", "React"], idle: "idle", react: "React" },
    { name: "a lone wave is both", clips: ["Wave"], idle: "Wave", react: "Wave" },
    { name: "no clips", clips: [], idle: undefined, react: undefined },
    {
      name: "named own clips win over the names' rule",
      animations: { idle: "Walk", react: "Idle_Loop" },
      clips: ["Walk", "Idle_Loop", "Jump"],
      idle: "Walk",
      react: "Idle_Loop",
    },
    { name: "a role left out is chosen by name", animations: { react: "Walk" }, clips: ["Walk", "Idle_Loop"], idle: "Idle_Loop", react: "Walk" },
    {
      name: "a named clip the model lacks falls back to the names' rule",
      animations: { idle: "Breathe" },
      clips: ["Walk", "Jump"],
      idle: "Walk",
      react: "Jump",
      fallbacks: [{ role: "idle", reference: "Breathe" }],
    },
    { name: "a ready motion on a click", animations: { react: WAVE }, clips: ["Idle"], motions: [[WAVE_ID, "ready"]], idle: "Idle", react: WAVE },
    { name: "one motion in both roles", animations: { idle: WAVE, react: WAVE }, clips: [], motions: [[WAVE_ID, "ready"]], idle: WAVE, react: WAVE },
    {
      name: "a motion still being read leaves its role empty",
      animations: { idle: WAVE },
      clips: ["Idle", "Jump"],
      motions: [[WAVE_ID, "loading"]],
      idle: undefined,
      react: "Jump",
    },
    {
      name: "a motion that failed falls back to the names' rule",
      animations: { react: WAVE },
      clips: ["Idle", "Jump"],
      motions: [[WAVE_ID, "failed"]],
      idle: "Idle",
      react: "Jump",
      fallbacks: [{ role: "react", reference: WAVE }],
    },
    {
      name: "a motion of a figure that cannot play motions falls back too",
      animations: { react: WAVE },
      clips: ["Idle", "Jump"],
      idle: "Idle",
      react: "Jump",
      fallbacks: [{ role: "react", reference: WAVE }],
    },
  ])("custom figure: $name", ({ animations = {}, clips, motions = [], idle, react, fallbacks = [] }) => {
    expect(chooseFigureClips({ sourceKind: "custom", animations }, clips, new Map(motions))).toEqual({ idle, react, fallbacks });
  });

  it.each([
    { name: "no clips named: none play", animations: {} as Record<string, string>, clips: ["Idle", "Jump"], idle: undefined, react: undefined },
    { name: "the named clips", animations: { idle: "Breathe", react: "Hop" }, clips: ["Breathe", "Hop", "Idle"], idle: "Breathe", react: "Hop" },
    { name: "a named clip the model lacks", animations: { idle: "Breathe", react: "Hop" }, clips: ["Breathe"], idle: "Breathe", react: undefined },
  ])("catalogue figure: $name", ({ animations, clips, idle, react }) => {
    expect(chooseFigureClips({ sourceKind: "bundled", animations }, clips)).toEqual({ idle, react, fallbacks: [] });
  });
});
