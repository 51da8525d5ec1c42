import { afterEach, beforeEach, describe, expect, it, vi, type MockInstance } from "vitest";
import { fakeDisplayWindow, fakeMonitorPlaces, fakePositionStore, monitor } from "./fakeDisplayWindow";
import { applyWindowSize, followMonitors, leftPlaceStore, placeWindow } from "./placementTasks";

const PRIMARY = monitor(0, 0, 1920, 1080, 1, [0, 0, 1920, 1040]);
const RIGHT = monitor(1920, 0, 2560, 1440, 1, [1920, 28, 2560, 1412]);

let consoleError: MockInstance<typeof console.error>;
beforeEach(() => {
  consoleError = vi.spyOn(console, "error").mockImplementation(() => {});
});
afterEach(() => consoleError.mockRestore());

describe("applyWindowSize", () => {
  it.each([
    {
      name: "grows 264 x 330 to 288 x 360 around its centre, which it saves",
      at: { x: 1000, y: 500 }, size: { width: 264, height: 330 }, factor: 1.2, scaleFactor: 1,
      size2: { width: 288, height: 360 }, position: { x: 988, y: 485 }, saves: [{ x: 988, y: 485 }],
    },
    {
      name: "at the right edge, grown to factor 2, is held 18 from the work area's edges and saved",
      at: { x: 1650, y: 600 }, size: { width: 264, height: 330 }, factor: 2, scaleFactor: 1,
      size2: { width: 480, height: 600 }, position: { x: 1422, y: 422 }, saves: [{ x: 1422, y: 422 }],
    },
    {
      name: "already of that size stays where it is and saves nothing",
      at: { x: 1000, y: 500 }, size: { width: 264, height: 330 }, factor: 1.1, scaleFactor: 1,
      size2: { width: 264, height: 330 }, position: { x: 1000, y: 500 }, saves: [],
    },
    {
      name: "at scale factor 2 is twice the logical size, still around its centre",
      at: { x: 400, y: 200 }, size: { width: 600, height: 600 }, factor: 1.1, scaleFactor: 2,
      size2: { width: 528, height: 660 }, position: { x: 436, y: 170 }, saves: [{ x: 436, y: 170 }],
    },
  ])("$name", async ({ at, size, factor, scaleFactor, size2, position, saves }) => {
    const { window, screen } = fakeDisplayWindow({ position: at, size, scaleFactor });
    const positions = fakePositionStore(null);
    await applyWindowSize({ window, positions: positions.store }, "single", factor);
    expect(screen.size).toEqual(size2);
    expect(screen.position).toEqual(position);
    expect(positions.saves).toEqual(saves);
  });

  it("holds the showcase 32 from the edges", async () => {
    const { window, screen } = fakeDisplayWindow({ position: { x: 1700, y: 800 }, size: { width: 264, height: 330 } });
    await applyWindowSize({ window, positions: fakePositionStore(null).store }, "showcase", 1.2);
    expect(screen.position).toEqual({ x: 1920 - 360 - 32, y: 1040 - 378 - 32 });
  });

  it("only resizes when the window's state cannot be read", async () => {
    const { window, screen } = fakeDisplayWindow({ position: { x: 10, y: 10 }, size: { width: 300, height: 300 } });
    screen.failing.add("windowState");
    await applyWindowSize({ window, positions: fakePositionStore(null).store }, "single", 1.1);
    expect(screen.size).toEqual({ width: 264, height: 330 });
    expect(screen.moves).toEqual([]);
    expect(consoleError).not.toHaveBeenCalled();
  });

  it.each([
    { failing: "setWindowSize", message: "Failed to set display window size" },
    { failing: "monitorFromPoint", message: "Failed to keep display window inside work area" },
  ] as const)("logs a refused $failing and leaves the window where it is", async ({ failing, message }) => {
    const { window, screen } = fakeDisplayWindow({ position: { x: 1800, y: 10 }, size: { width: 264, height: 330 } });
    screen.failing.add(failing);
    await applyWindowSize({ window, positions: fakePositionStore(null).store }, "single", 1.2);
    expect(consoleError).toHaveBeenCalledWith(`[TESSO Desktop] ${message}`, expect.any(Error));
    expect(screen.moves.every(({ x }) => x > 1700)).toBe(true);
  });
});

describe("placeWindow", () => {
  it.each([
    { name: "a saved position inside the work area is taken as it is", saved: { x: 300, y: 200 }, monitors: [PRIMARY], position: { x: 300, y: 200 }, saves: [] },
    {
      name: "a position on a monitor that was removed comes back 24 from the primary's work area and is saved",
      saved: { x: 2500, y: 300 }, monitors: [PRIMARY], position: { x: 1632, y: 300 }, saves: [{ x: 1632, y: 300 }],
    },
    {
      name: "a position on the second monitor stays there, held below its own work area's top",
      saved: { x: 2200, y: 10 }, monitors: [PRIMARY, RIGHT], position: { x: 2200, y: 52 }, saves: [{ x: 2200, y: 52 }],
    },
    {
      name: "without a saved position the window goes 36 from the right and 48 from the bottom and is saved",
      saved: null, monitors: [PRIMARY], position: { x: 1620, y: 662 }, saves: [{ x: 1620, y: 662 }],
    },
    { name: "without any monitor the saved position is taken as it is", saved: { x: -900, y: 5 }, monitors: [], position: { x: -900, y: 5 }, saves: [] },
  ])("$name", async ({ saved, monitors, position, saves }) => {
    const { window, screen } = fakeDisplayWindow({ position: { x: 1600, y: 760 }, size: { width: 264, height: 330 }, monitors });
    const positions = fakePositionStore(null);
    await placeWindow({ window, positions: positions.store }, "single", 1.1, saved);
    expect(screen.position).toEqual(position);
    expect(positions.saves).toEqual(saves);
  });

  it("gives a window of another size the mode's size and moves it once, straight to its place", async () => {
    const { window, screen } = fakeDisplayWindow({ position: { x: 0, y: 0 }, size: { width: 1, height: 1 } });
    await placeWindow({ window, positions: fakePositionStore(null).store }, "single", 1.2, null);
    expect(screen.size).toEqual({ width: 288, height: 360 });
    expect(screen.moves).toEqual([{ x: 1920 - 288 - 36, y: 1040 - 360 - 48 }]);
  });

  it("places the showcase at its default on the monitor the window is on", async () => {
    const { window, screen } = fakeDisplayWindow({ position: { x: 2400, y: 400 }, size: { width: 360, height: 378 }, monitors: [PRIMARY, RIGHT] });
    const positions = fakePositionStore(null);
    await placeWindow({ window, positions: positions.store }, "showcase", 1.2, null);
    const expected = { x: 1920 + 2560 - 360 - 112, y: 28 + 1412 - 378 - 84 };
    expect(screen.position).toEqual(expected);
    expect(positions.saves).toEqual([expected]);
  });

  it("keeps a window going to a monitor of another scale factor inside by its size there", async () => {
    const { window, screen } = fakeDisplayWindow({ position: { x: 0, y: 0 }, size: { width: 1, height: 1 }, monitors: [PRIMARY, monitor(1920, 0, 3840, 2160, 2)] });
    await placeWindow({ window, positions: fakePositionStore(null).store }, "single", 1.1, { x: 5400, y: 1700 });
    expect(screen.position).toEqual({ x: 1920 + 3840 - 528 - 24, y: 2160 - 660 - 24 });
  });

  it("sizes the window it keeps inside by the scale factor", async () => {
    const { window, screen } = fakeDisplayWindow({ position: { x: 0, y: 0 }, size: { width: 528, height: 660 }, scaleFactor: 2, monitors: [monitor(0, 0, 3840, 2160, 2)] });
    await placeWindow({ window, positions: fakePositionStore(null).store }, "single", 1.1, { x: 3800, y: 2000 });
    expect(screen.position).toEqual({ x: 3840 - 528 - 24, y: 2160 - 660 - 24 });
  });

  it("logs a default place that cannot be set", async () => {
    const { window, screen } = fakeDisplayWindow({ position: { x: 5, y: 5 }, size: { width: 264, height: 330 } });
    screen.failing.add("setWindowPosition");
    const positions = fakePositionStore(null);
    await placeWindow({ window, positions: positions.store }, "single", 1.1, null);
    expect(consoleError).toHaveBeenCalledWith("[TESSO Desktop] Failed to place display window", expect.any(Error));
    expect(positions.saves).toEqual([]);
  });
});


describe("followMonitors", () => {
  const LEFT = monitor(0, 0, 1280, 900, 1, [0, 0, 1280, 860], "LEFT");
  const EAST = monitor(1280, 0, 1280, 900, 1, [1280, 0, 1280, 860], "RIGHT");
  const SIZE = { width: 264, height: 330 };

  it("moves the case off an unplugged monitor fully inside a remaining one, and back when it returns", async () => {
    const desktop = fakeDisplayWindow({ position: { x: 2100, y: 400 }, size: SIZE, monitors: [LEFT, EAST] });
    const positions = fakePositionStore(null);
    const places = fakeMonitorPlaces({ home: "RIGHT", places: { RIGHT: { x: 820, y: 400 } } });
    const context = { window: desktop.window, positions: positions.store };

    desktop.screen.monitors = [LEFT];
    await followMonitors(context, places.store, "single", 1.1, null);
    const { x, y } = desktop.screen.position;
    expect(x).toBeGreaterThanOrEqual(0);
    expect(x + SIZE.width).toBeLessThanOrEqual(1280);
    expect(y + SIZE.height).toBeLessThanOrEqual(860);

    desktop.screen.monitors = [LEFT, EAST];
    await followMonitors(context, places.store, "single", 1.1, null);
    expect(desktop.screen.position).toEqual({ x: 2100, y: 400 });
    // Pushed aside it kept nothing as where the user left it; back home, its place there is the position.
    expect(positions.saves).toEqual([{ x: 2100, y: 400 }]);
    expect(places.saves).toEqual([]);
  });

  it("a monitor chosen takes the case and becomes its home; a drag saves the place on the monitor it ends on", async () => {
    const desktop = fakeDisplayWindow({ position: { x: 2100, y: 400 }, size: SIZE, monitors: [LEFT, EAST] });
    const positions = fakePositionStore(null);
    const places = fakeMonitorPlaces({ home: "RIGHT", places: { RIGHT: { x: 820, y: 400 } } });
    const context = { window: desktop.window, positions: positions.store };

    await followMonitors(context, places.store, "single", 1.1, "LEFT");
    expect(desktop.screen.position).toEqual({ x: 1280 - 264 - 36, y: 860 - 330 - 48 });
    expect(places.kept.home).toBe("LEFT");

    const left = leftPlaceStore(desktop.window, positions.store, places.store);
    desktop.screen.position = { x: 1500, y: 100 };
    expect(await left.saveOnMonitor({ x: 1500, y: 100 })).toBe("RIGHT");
    expect(places.kept).toEqual({ home: "RIGHT", places: { LEFT: { x: 980, y: 482 }, RIGHT: { x: 220, y: 100 } } });
  });
});
