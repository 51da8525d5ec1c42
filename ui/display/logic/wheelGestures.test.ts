import { describe, expect, it } from "vitest";
import {
  steppedCameraDistance,
  steppedShowcaseStageScale,
  steppedWindowSize,
  verticalWheelDelta,
  wheelTarget,
} from "./wheelGestures";

const WINDOW_SIZE_RANGE = [0.5, 2] as const;
const STAGE_SCALE_RANGE = [0.75, 1.8] as const;

describe("wheelTarget", () => {
  it.each([
    { shift: false, mode: "single", target: "windowSize" },
    { shift: false, mode: "showcase", target: "windowSize" },
    { shift: true, mode: "single", target: "cameraDistance" },
    { shift: true, mode: "showcase", target: "showcaseStageScale" },
  ] as const)("Shift $shift in $mode changes $target", ({ shift, mode, target }) => {
    expect(wheelTarget(shift, mode)).toBe(target);
  });
});

describe("wheel steps", () => {
  it.each([
    { name: "towards the user shrinks", current: 1.1, delta: 100, next: 1.05 },
    { name: "away from the user grows", current: 1.1, delta: -100, next: 1.15 },
    { name: "a small delta is a whole step", current: 1.1, delta: 3, next: 1.05 },
    { name: "stops at the smallest size", current: 0.52, delta: 100, next: 0.5 },
    { name: "stops at the largest size", current: 1.98, delta: -100, next: 2 },
  ])("window size: $name", ({ current, delta, next }) => {
    expect(steppedWindowSize(current, delta, WINDOW_SIZE_RANGE)).toBeCloseTo(next, 10);
  });

  it.each([
    { name: "towards the user shrinks", current: 1.2, delta: 100, next: 1.14 },
    { name: "away from the user grows", current: 1.2, delta: -100, next: 1.26 },
    { name: "stops at the smallest scale", current: 0.78, delta: 100, next: 0.75 },
    { name: "stops at the largest scale", current: 1.77, delta: -100, next: 1.8 },
  ])("showcase stage scale: $name", ({ current, delta, next }) => {
    expect(steppedShowcaseStageScale(current, delta, STAGE_SCALE_RANGE)).toBeCloseTo(next, 10);
  });

  it.each([
    { name: "towards the user moves away with the delta", current: 2.3, delta: 100, next: 2.5 },
    { name: "away from the user comes closer", current: 2.3, delta: -50, next: 2.2 },
    { name: "no closer than 1.5", current: 1.6, delta: -500, next: 1.5 },
    { name: "no farther than 4", current: 3.9, delta: 500, next: 4 },
  ])("camera distance: $name", ({ current, delta, next }) => {
    expect(steppedCameraDistance(current, delta)).toBeCloseTo(next, 10);
  });
});

describe("verticalWheelDelta", () => {
  it.each([
    { name: "a plain wheel", event: { deltaX: 0, deltaY: 100, shiftKey: false }, delta: 100 },
    { name: "a Shift wheel turned sideways by the browser", event: { deltaX: 100, deltaY: 0, shiftKey: true }, delta: 100 },
    { name: "a Shift wheel left vertical", event: { deltaX: 0, deltaY: -100, shiftKey: true }, delta: -100 },
    { name: "a sideways swipe without Shift", event: { deltaX: 100, deltaY: 0, shiftKey: false }, delta: 0 },
  ])("$name", ({ event, delta }) => {
    expect(verticalWheelDelta(event)).toBe(delta);
  });
});
