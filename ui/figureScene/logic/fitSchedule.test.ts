import { Box3, Vector3 } from "three";
import { describe, expect, it } from "vitest";
import { countFitFrame, fitBoxMoved, freshFitProgress } from "./fitSchedule";

describe("countFitFrame", () => {
  it("measures on the two warm-up frames after a reset, then on every 30th frame", () => {
    const progress = freshFitProgress();
    const measured = [];
    for (let frame = 1; frame <= 90; frame += 1) if (countFitFrame(progress)) measured.push(frame);
    expect(measured).toEqual([1, 2, 30, 60, 90]);
  });
});

describe("fitBoxMoved", () => {
  const box = (minX: number, maxY: number) => new Box3(new Vector3(minX, 0, 0), new Vector3(1, maxY, 1));
  it.each<[string, Box3 | null, Box3, boolean]>([
    ["nothing remembered yet", null, box(0, 1), true],
    ["the same box", box(0, 1), box(0, 1), false],
    ["both corners within 0.025", box(0, 1), box(0.02, 1.024), false],
    ["the lower corner moved 0.03", box(0, 1), box(-0.03, 1), true],
    ["the upper corner moved 0.03", box(0, 1), box(0, 1.03), true],
  ])("%s", (_case, previous, measured, moved) => {
    expect(fitBoxMoved(previous, measured)).toBe(moved);
  });
});
