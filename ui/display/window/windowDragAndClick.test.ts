// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi, type MockInstance } from "vitest";
import type { DisplayMode } from "../../state";
import { fakeDisplayWindow } from "./fakeDisplayWindow";
import { WindowDragAndClick, type MouseInput } from "./windowDragAndClick";

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

document.body.innerHTML = `
  <div id="scene"><canvas id="canvas"></canvas></div>
  <button id="button"><span id="label">x</span></button>
  <input id="input" />
  <div class="settings-overlay"><p id="overlay-text">x</p></div>`;
const element = (id: string) => document.getElementById(id);

/** A display case whose window stands at (500, 400); its inputs are stamped by a clock the test moves. */
function setUp({ mode = "single", withWindow = true, scaleFactor = 1 }: { mode?: DisplayMode; withWindow?: boolean; scaleFactor?: number } = {}) {
  const fake = fakeDisplayWindow({ position: { x: 500, y: 400 }, size: { width: 264, height: 330 }, scaleFactor });
  const clock = { now: 1_000_000 };
  const interact = vi.fn();
  const saves: { x: number; y: number }[] = [];
  const handler = new WindowDragAndClick({
    window: () => (withWindow ? fake.window : null),
    mode: () => mode,
    interact,
    savePosition: async (position) => {
      saves.push(position);
    },
  });
  const input = (x: number, y: number, extra: Partial<MouseInput> = {}): MouseInput => ({
    button: 0, buttons: 1, clientX: x, clientY: y, screenX: x + 500, screenY: y + 400, ctrlKey: false, shiftKey: false,
    target: element("canvas"), timeStamp: clock.now, preventDefault: vi.fn(), ...extra,
  });
  return { ...fake, clock, interact, saves, handler, input };
}
type Input = ReturnType<typeof setUp>["input"];

let consoleWarn: MockInstance<typeof console.warn>;
let consoleError: MockInstance<typeof console.error>;
beforeEach(() => {
  consoleWarn = vi.spyOn(console, "warn").mockImplementation(() => {});
  consoleError = vi.spyOn(console, "error").mockImplementation(() => {});
});
afterEach(() => {
  consoleWarn.mockRestore();
  consoleError.mockRestore();
});

interface ClickRow {
  name: string;
  move: [number, number];
  ms: number;
  interacts: boolean;
  drags?: boolean;
  keys?: { ctrlKey?: boolean; shiftKey?: boolean };
  mode?: DisplayMode;
  target?: string;
  withWindow?: boolean;
  button?: number;
}

describe("a click starts the interaction", () => {
  it.each<ClickRow>([
    { name: "a press released at once", move: [0, 0], ms: 0, interacts: true },
    { name: "a press that wandered 6 pixels", move: [6, 0], ms: 100, interacts: true },
    { name: "a press that wandered 7 pixels", move: [7, 0], ms: 100, interacts: false, drags: true },
    { name: "a press that wandered 5 by 5 (7.07 pixels)", move: [5, 5], ms: 100, interacts: false, drags: true },
    { name: "a press held 299 ms", move: [0, 0], ms: 299, interacts: true },
    { name: "a press held 300 ms", move: [0, 0], ms: 300, interacts: false },
    { name: "a press with Ctrl", move: [0, 0], ms: 50, keys: { ctrlKey: true }, interacts: false },
    { name: "a press with Shift", move: [0, 0], ms: 50, keys: { shiftKey: true }, interacts: false },
    { name: "a press in the showcase", move: [0, 0], ms: 50, mode: "showcase", interacts: false },
    { name: "a press on a button's label", move: [0, 0], ms: 50, target: "label", interacts: false },
    { name: "a press on an input field", move: [0, 0], ms: 50, target: "input", interacts: false },
    { name: "a press inside a settings overlay", move: [0, 0], ms: 50, target: "overlay-text", interacts: false },
    { name: "a press without a window handle", move: [0, 0], ms: 50, withWindow: false, interacts: true },
    { name: "a right-button press", move: [0, 0], ms: 50, button: 2, interacts: false },
  ])("$name: $interacts", async (row) => {
    const { handler, input, clock, interact, window } = setUp({ mode: row.mode, withWindow: row.withWindow });
    const extra: Partial<MouseInput> = {
      ...row.keys,
      ...(row.target !== undefined && { target: element(row.target) }),
      ...(row.button !== undefined && { button: row.button }),
    };
    handler.onPress(input(100, 100, extra));
    handler.onMove(input(100 + row.move[0], 100 + row.move[1], extra));
    clock.now += row.ms;
    handler.onRelease(input(100 + row.move[0], 100 + row.move[1], extra));
    await settle();
    expect(interact).toHaveBeenCalledTimes(row.interacts ? 1 : 0);
    // A plain press that moved is a drag of the window, never a click.
    expect(window.startWindowDragging).toHaveBeenCalledTimes(row.drags === true ? 1 : 0);
  });

  it("does nothing on a release without a press", () => {
    const { handler, input, interact } = setUp();
    handler.onRelease(input(10, 10));
    expect(interact).not.toHaveBeenCalled();
  });
});

describe("a drag moves the window", () => {
  it("asks the window system to move it once past 6 pixels, and saves where it ended on release", async () => {
    const { handler, input, window, screen, saves } = setUp();
    handler.onPress(input(100, 100));
    await settle();
    const small = input(104, 104);
    handler.onMove(small);
    expect(small.preventDefault).not.toHaveBeenCalled();
    const past = input(110, 100);
    handler.onMove(past);
    handler.onMove(input(150, 120));
    expect(past.preventDefault).toHaveBeenCalled();
    expect(window.startWindowDragging).toHaveBeenCalledTimes(1);
    await settle();
    expect(screen.moves).toEqual([]);

    screen.position = { x: 700, y: 450 }; // where the window system left it
    handler.onRelease(input(150, 120));
    await settle();
    expect(saves).toEqual([{ x: 700, y: 450 }]);
  });

  it.each([
    { scaleFactor: 1, expected: { x: 570, y: 388 } },
    { scaleFactor: 2, expected: { x: 640, y: 376 } },
  ])("follows the pointer itself when the window system refuses (scale $scaleFactor)", async ({ scaleFactor, expected }) => {
    const { handler, input, window, screen, saves } = setUp({ scaleFactor });
    vi.mocked(window.startWindowDragging).mockRejectedValueOnce(new Error("no drag here"));
    handler.onPress(input(100, 100));
    await settle();
    handler.onMove(input(110, 100));
    await settle();
    expect(consoleWarn).toHaveBeenCalledWith("[TESSO Desktop] Native window drag failed, falling back to manual drag", expect.any(Error));
    // The move that found the refusal already counts.
    expect(screen.moves).toEqual([{ x: 500 + 10 * scaleFactor, y: 400 }]);
    for (let step = 1; step <= 6; step += 1) handler.onMove(input(110 + step * 10, 100 - step * 2));
    handler.onRelease(input(160, 90));
    await settle();
    await settle();
    expect(screen.position).toEqual(expected);
    expect(saves).toEqual([expected]);
    expect(window.startWindowDragging).toHaveBeenCalledTimes(1);
  });

  it("still takes the window to where the pointer was let go when the window system refuses only after the release", async () => {
    const { handler, input, window, screen, saves } = setUp();
    let refuse: (error: Error) => void = () => undefined;
    vi.mocked(window.startWindowDragging).mockReturnValueOnce(new Promise((_, reject) => (refuse = reject)));
    handler.onPress(input(100, 100));
    await settle();
    handler.onMove(input(120, 100));
    handler.onRelease(input(300, 100));
    refuse(new Error("the button is no longer held"));
    await settle();
    await settle();
    expect(screen.position).toEqual({ x: 700, y: 400 });
    expect(saves).toEqual([{ x: 700, y: 400 }]);
  });

  it("logs a manual move that fails and leaves the window where it was", async () => {
    const { handler, input, window, screen } = setUp();
    vi.mocked(window.startWindowDragging).mockRejectedValueOnce(new Error("no drag here"));
    screen.failing.add("setWindowPosition");
    handler.onPress(input(100, 100));
    await settle();
    handler.onMove(input(120, 100));
    await settle();
    expect(consoleError).toHaveBeenCalledWith("[TESSO Desktop] Manual window drag failed", expect.any(Error));
    expect(screen.position).toEqual({ x: 500, y: 400 });
  });

  it.each([
    { name: "Ctrl", keys: { ctrlKey: true } },
    { name: "Shift", keys: { shiftKey: true } },
  ])("leaves the window alone with $name held (the figure's gestures take the drag)", async ({ keys }) => {
    const { handler, input, window, screen, saves, interact } = setUp();
    handler.onPress(input(100, 100, keys));
    const move = input(160, 100, keys);
    handler.onMove(move);
    handler.onRelease(input(160, 100, keys));
    await settle();
    expect(move.preventDefault).not.toHaveBeenCalled();
    expect(window.startWindowDragging).not.toHaveBeenCalled();
    expect(screen.moves).toEqual([]);
    expect(saves).toEqual([]);
    expect(interact).not.toHaveBeenCalled();
  });

  it.each([
    { name: "the first move without the button", end: (handler: WindowDragAndClick, input: Input) => handler.onMove(input(300, 200, { buttons: 0 })) },
    { name: "the next press", end: (handler: WindowDragAndClick, input: Input) => handler.onPress(input(300, 200)) },
  ])("saves a drag whose release the window system kept from the page at $name", async ({ end }) => {
    const { handler, input, screen, saves, interact, clock } = setUp();
    handler.onPress(input(100, 100));
    handler.onMove(input(110, 100));
    screen.position = { x: 300, y: 200 };
    end(handler, input);
    await settle();
    expect(saves).toEqual([{ x: 300, y: 200 }]);
    // Whatever comes next starts afresh: a later quick click still counts.
    handler.onPress(input(300, 200));
    clock.now += 50;
    handler.onRelease(input(300, 200));
    expect(interact).toHaveBeenCalledTimes(1);
  });

  it("does not take a press whose release went elsewhere for a click", () => {
    const { handler, input, interact } = setUp();
    handler.onPress(input(100, 100));
    handler.onMove(input(100, 100, { buttons: 0 }));
    handler.onRelease(input(100, 100));
    expect(interact).not.toHaveBeenCalled();
  });

  it("starts a fresh drag with the next press", async () => {
    const { handler, input, window } = setUp();
    for (let drag = 0; drag < 2; drag += 1) {
      handler.onPress(input(100, 100));
      handler.onMove(input(120, 100));
      handler.onRelease(input(120, 100));
    }
    await settle();
    expect(window.startWindowDragging).toHaveBeenCalledTimes(2);
  });
});
