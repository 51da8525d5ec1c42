import { describe, expect, it } from "vitest";
import { gestureForPress, gestureStep, type GestureTargets } from "./canvasGestures";

const LEFT = 0;
const RIGHT = 2;

describe("gestureForPress", () => {
  it.each([
    { name: "Ctrl turns", button: LEFT, ctrl: true, shift: false, alt: false, mode: "single", gesture: "rotate" },
    { name: "Ctrl+Shift moves the stage", button: LEFT, ctrl: true, shift: true, alt: false, mode: "single", gesture: "move" },
    { name: "a plain press belongs to the window", button: LEFT, ctrl: false, shift: false, alt: false, mode: "single", gesture: null },
    { name: "Shift alone starts nothing", button: LEFT, ctrl: false, shift: true, alt: false, mode: "single", gesture: null },
    { name: "Alt alone starts nothing", button: LEFT, ctrl: false, shift: false, alt: true, mode: "single", gesture: null },
    { name: "Alt with Ctrl starts nothing", button: LEFT, ctrl: true, shift: false, alt: true, mode: "single", gesture: null },
    { name: "Alt with Ctrl+Shift starts nothing", button: LEFT, ctrl: true, shift: true, alt: true, mode: "single", gesture: null },
    { name: "the right button starts nothing", button: RIGHT, ctrl: true, shift: false, alt: false, mode: "single", gesture: null },
    { name: "the showcase has no drag gesture", button: LEFT, ctrl: true, shift: false, alt: false, mode: "showcase", gesture: null },
    { name: "nor a moving one", button: LEFT, ctrl: true, shift: true, alt: false, mode: "showcase", gesture: null },
  ] as const)("$name", ({ button, ctrl, shift, alt, mode, gesture }) => {
    expect(gestureForPress({ button, ctrlKey: ctrl, shiftKey: shift, altKey: alt }, mode)).toBe(gesture);
  });
});

describe("gestureStep", () => {
  const from: GestureTargets = { yaw: 1, tilt: 0.1, stageX: 0, stageY: 0.12 };
  const range = [-1.2, 1.2] as const;

  it("turns with sideways moves and tilts with vertical ones", () => {
    const next = gestureStep("rotate", false, 10, 10, from, range);
    expect(next.yaw).toBeCloseTo(1.1);
    expect(next.tilt).toBeCloseTo(0.16);
    expect([next.stageX, next.stageY]).toEqual([0, 0.12]);
  });

  it("holds the tilt inside ±0.72", () => {
    expect(gestureStep("rotate", false, 0, 500, from, range).tilt).toBe(0.72);
    expect(gestureStep("rotate", false, 0, -500, from, range).tilt).toBe(-0.72);
  });

  it.each([
    ["a moving gesture", "move", false],
    ["Shift pressed during a turning one", "rotate", true],
  ] as const)("%s moves the stage with the pointer, up on screen up", (_name, gesture, shift) => {
    const next = gestureStep(gesture, shift, 10, -10, from, range);
    expect(next.stageX).toBeCloseTo(0.06);
    expect(next.stageY).toBeCloseTo(0.18);
    expect([next.yaw, next.tilt]).toEqual([1, 0.1]);
  });

  it("holds the stage inside its range", () => {
    const next = gestureStep("move", false, 1000, 1000, from, range);
    expect([next.stageX, next.stageY]).toEqual([1.2, -1.2]);
  });
});
