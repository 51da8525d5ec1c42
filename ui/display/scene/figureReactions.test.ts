import { AnimationClip, Group, Mesh, VectorKeyframeTrack } from "three";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { FigureClipPlayer } from "./figureClipPlayer";
import { followInteractions, reactionPlayed } from "./figureReactions";
import { useSettingsStore } from "../../state";

interface StagedFigure {
  box: Mesh;
  player: FigureClipPlayer;
  leave: () => void;
}

let staged: StagedFigure[] = [];

/** A figure with a box that its "Jump" clip (`seconds` long) lifts, or one without clips. */
function stage(withReaction: boolean, seconds = 1): StagedFigure {
  const root = new Group();
  const box = new Mesh();
  box.name = "Box";
  root.add(box);
  const lift = new VectorKeyframeTrack("Box.position", [0, seconds / 2, seconds], [0, 0, 0, 0, 1, 0, 0, 0, 0]);
  const jump = new AnimationClip("Jump", seconds, [lift]);
  const player = new FigureClipPlayer({ root, clips: withReaction ? [jump] : [] }, null, withReaction ? { react: "Jump" } : {}, reactionPlayed);
  const leave = followInteractions(player);
  const figure = { box, player, leave };
  staged.push(figure);
  return figure;
}

function play(seconds: number): void {
  for (let t = 0; t < seconds; t += 1 / 60) for (const figure of staged) figure.player.update(1 / 60);
}

const interacting = () => useSettingsStore.getState().isInteracting;
/** Lets the checks that wait for every figure to have seen the start run. */
const settle = () => new Promise<void>((resolve) => queueMicrotask(resolve));

beforeEach(() => useSettingsStore.setState({ isInteracting: false }));
afterEach(() => {
  for (const figure of staged) {
    figure.leave();
    figure.player.dispose();
  }
  staged = [];
});

describe("figures answering an interaction", () => {
  it.each([
    ["first", [false, true]],
    ["last", [true, false]],
  ])("a figure without a reaction staged %s does not cut the others' reaction short", async (_order, reactions) => {
    const figures = reactions.map((withReaction) => stage(withReaction));
    const reacting = figures[reactions.indexOf(true)]!;
    useSettingsStore.getState().setInteracting(true);
    await settle();
    expect(interacting()).toBe(true);
    play(0.5);
    expect(reacting.box.position.y).toBeGreaterThan(0.8);
    play(0.55);
    expect(interacting()).toBe(false);
  });

  it("ends when the last of several reactions has played", () => {
    stage(true, 1);
    stage(true, 2);
    useSettingsStore.getState().setInteracting(true);
    play(1.05);
    expect(interacting()).toBe(true);
    play(1);
    expect(interacting()).toBe(false);
  });

  it("counts a reaction started again while it plays (after the safety timer) once", () => {
    stage(true);
    useSettingsStore.getState().setInteracting(true);
    play(0.5);
    useSettingsStore.getState().setInteracting(false);
    useSettingsStore.getState().setInteracting(true);
    play(1.05);
    expect(interacting()).toBe(false);
  });

  it("ends at once when no figure has a reaction", async () => {
    stage(false);
    stage(false);
    useSettingsStore.getState().setInteracting(true);
    await settle();
    expect(interacting()).toBe(false);
  });

  it("ends when the reacting figure leaves the scene before its reaction has played", async () => {
    const figure = stage(true);
    useSettingsStore.getState().setInteracting(true);
    play(0.3);
    figure.leave();
    expect(interacting()).toBe(false);
  });
});
