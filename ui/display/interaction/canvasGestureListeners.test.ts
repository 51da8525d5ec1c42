// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { followCanvasGestures } from "./canvasGestureListeners";
import { useDisplayView } from "./viewStore";
import { useSettingsStore } from "../../state";
import { initialSettingsState } from "../../state/settingsStore";
import { DEFAULT_CAMERA_DISTANCE } from "../../figureScene/SceneCamera";

let canvas: HTMLCanvasElement;
let stop: () => void;

beforeEach(() => {
  vi.useFakeTimers(); // the store's saves wait on timers that never come due here
  useSettingsStore.setState(initialSettingsState());
  useDisplayView.getState().reset(0);
  canvas = document.createElement("canvas");
  canvas.setPointerCapture = vi.fn();
  canvas.hasPointerCapture = () => true;
  canvas.releasePointerCapture = vi.fn();
  document.body.append(canvas);
  stop = followCanvasGestures(canvas);
});

afterEach(() => {
  stop();
  canvas.remove();
  vi.useRealTimers();
});

/** Dispatches one wheel step and says whether the page's scrolling was suppressed. */
function wheel(deltaY: number, shiftKey = false): boolean {
  return !canvas.dispatchEvent(new WheelEvent("wheel", { deltaY, shiftKey, bubbles: true, cancelable: true }));
}

function pointer(type: string, clientX: number, clientY: number, keys: { ctrlKey?: boolean; shiftKey?: boolean; altKey?: boolean } = {}) {
  canvas.dispatchEvent(new PointerEvent(type, { pointerId: 7, button: 0, clientX, clientY, bubbles: true, ...keys }));
}

describe("wheel over the canvas", () => {
  it("five fast steps towards the user each build on the last: 1.1 -> 0.85, the page never scrolls", () => {
    const suppressed = [1, 2, 3, 4, 5].map(() => wheel(100));
    expect(suppressed).toEqual([true, true, true, true, true]);
    expect(useSettingsStore.getState().singleWindowSize).toBe(0.85);
    expect(useSettingsStore.getState().showcaseWindowSize).toBe(1.2);
  });

  it("in the showcase the steps resize the showcase window, and Shift scales its stage", () => {
    useSettingsStore.setState({ displayMode: "showcase", showcaseStageScale: 1.2 });
    for (let step = 0; step < 3; step += 1) wheel(-100);
    for (let step = 0; step < 2; step += 1) wheel(-100, true);
    const state = useSettingsStore.getState();
    expect([state.showcaseWindowSize, state.showcaseStageScale, state.singleWindowSize]).toEqual([1.35, 1.32, 1.1]);
  });

  it("with Shift in single mode moves the camera and leaves the window", () => {
    wheel(100, true);
    wheel(100, true);
    expect(useDisplayView.getState().cameraDistance).toBeCloseTo(DEFAULT_CAMERA_DISTANCE + 0.4, 10);
    expect(useSettingsStore.getState().singleWindowSize).toBe(1.1);
  });
});

describe("drags on the canvas", () => {
  it("Ctrl-drag turns and tilts the figure, Ctrl+Shift-drag moves the stage", () => {
    pointer("pointerdown", 100, 100, { ctrlKey: true });
    pointer("pointermove", 130, 110, { ctrlKey: true });
    pointer("pointerup", 130, 110, { ctrlKey: true });
    expect(useDisplayView.getState().yaw).toBeCloseTo(0.3);
    expect(useDisplayView.getState().tilt).toBeCloseTo(0.06);

    const { stageOffsetX, stageOffsetY } = useSettingsStore.getState();
    pointer("pointerdown", 100, 100, { ctrlKey: true, shiftKey: true });
    pointer("pointermove", 150, 50, { ctrlKey: true, shiftKey: true });
    pointer("pointerup", 150, 50, { ctrlKey: true, shiftKey: true });
    expect(useSettingsStore.getState().stageOffsetX).toBeCloseTo(stageOffsetX + 0.3);
    expect(useSettingsStore.getState().stageOffsetY).toBeCloseTo(stageOffsetY + 0.3);
  });

  it("slow moves of a pixel each add up, not lost to the stored offset's rounding", () => {
    pointer("pointerdown", 100, 100, { ctrlKey: true, shiftKey: true });
    for (let x = 101; x <= 150; x += 1) pointer("pointermove", x, 100, { ctrlKey: true, shiftKey: true });
    expect(useSettingsStore.getState().stageOffsetX).toBeCloseTo(0.3);
  });

  it.each([
    ["a plain drag", {}],
    ["an Alt drag", { ctrlKey: true, altKey: true }],
  ])("%s changes nothing in the scene", (_name, keys) => {
    const before = useSettingsStore.getState();
    pointer("pointerdown", 100, 100, keys);
    pointer("pointermove", 160, 160, keys);
    pointer("pointerup", 160, 160, keys);
    expect([useDisplayView.getState().yaw, useDisplayView.getState().tilt]).toEqual([0, 0]);
    expect(useSettingsStore.getState().stageOffsetX).toBe(before.stageOffsetX);
    expect(canvas.setPointerCapture).not.toHaveBeenCalled();
  });

  it("shows a grabbing hand only during a gesture", () => {
    expect(canvas.style.cursor).toBe("grab");
    pointer("pointerdown", 100, 100, { ctrlKey: true });
    expect(canvas.style.cursor).toBe("grabbing");
    pointer("pointerup", 100, 100, { ctrlKey: true });
    expect(canvas.style.cursor).toBe("grab");
  });
});
