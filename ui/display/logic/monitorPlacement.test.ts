import { describe, expect, it } from "vitest";
import type { MonitorInfo, Position } from "../../platform";
import { keyedMonitors } from "../../shared/monitorKeys";
import { placeAmongMonitors, type MonitorPlaces } from "./monitorPlacement";

function monitor(name: string, x: number, width = 1280, scaleFactor = 1): MonitorInfo {
  return { name, position: { x, y: 0 }, size: { width, height: 900 }, workArea: { position: { x, y: 0 }, size: { width, height: 860 } }, scaleFactor };
}

const LEFT = monitor("LEFT", 0);
const RIGHT = monitor("RIGHT", 1280);
const places = (home: string | null, entries: Record<string, Position>): MonitorPlaces => ({ home, places: entries });

function place(monitors: MonitorInfo[], chosen: string | null, stored: MonitorPlaces, position: Position, left: Position | null = null) {
  return placeAmongMonitors({
    monitors: keyedMonitors(monitors),
    chosen,
    places: stored,
    left,
    position,
    outerOn: (on) => ({ width: 240 * on.scaleFactor, height: 300 * on.scaleFactor }),
    defaultIn: (outer, area) => ({ x: area.x + area.width - outer.width - 36, y: area.y + area.height - outer.height - 48 }),
    margin: 24,
  });
}

describe("placeAmongMonitors", () => {
  it.each([
    {
      why: "its home unplugged: onto the remaining monitor, at its place there, not kept as the user's",
      monitors: [LEFT],
      chosen: null,
      stored: places("RIGHT", { RIGHT: { x: 900, y: 400 }, LEFT: { x: 100, y: 100 } }),
      at: { x: 2180, y: 400 },
      expected: { key: "LEFT", position: { x: 100, y: 100 }, own: false },
    },
    {
      why: "its home unplugged and no place on the remaining one: that one's default place",
      monitors: [LEFT],
      chosen: null,
      stored: places("RIGHT", { RIGHT: { x: 900, y: 400 } }),
      at: { x: 2180, y: 400 },
      expected: { key: "LEFT", position: { x: 1004, y: 512 }, own: false },
    },
    {
      why: "its home plugged back: back where it was on it",
      monitors: [LEFT, RIGHT],
      chosen: null,
      stored: places("RIGHT", { RIGHT: { x: 900, y: 400 }, LEFT: { x: 100, y: 100 } }),
      at: { x: 100, y: 100 },
      expected: { key: "RIGHT", position: { x: 2180, y: 400 }, own: true },
    },
    {
      why: "its home shrank under it: held inside, not kept, so it goes back when the monitor grows",
      monitors: [monitor("RIGHT", 1280, 640)],
      chosen: null,
      stored: places("RIGHT", { RIGHT: { x: 900, y: 400 } }),
      at: { x: 2180, y: 400 },
      expected: { key: "RIGHT", position: { x: 1656, y: 400 }, own: false },
    },
    {
      why: "a monitor chosen: at its place there, which becomes the user's",
      monitors: [LEFT, RIGHT],
      chosen: "LEFT",
      stored: places("RIGHT", { RIGHT: { x: 900, y: 400 }, LEFT: { x: 300, y: 200 } }),
      at: { x: 2180, y: 400 },
      expected: { key: "LEFT", position: { x: 300, y: 200 }, own: true },
    },
    {
      why: "a monitor chosen where it never stood: its default place",
      monitors: [LEFT, RIGHT],
      chosen: "RIGHT",
      stored: places("LEFT", { LEFT: { x: 300, y: 200 } }),
      at: { x: 300, y: 200 },
      expected: { key: "RIGHT", position: { x: 2284, y: 512 }, own: true },
    },
    {
      why: "the chosen monitor unplugged: onto the one it stands on, not kept",
      monitors: [LEFT],
      chosen: "RIGHT",
      stored: places("RIGHT", { RIGHT: { x: 900, y: 400 } }),
      at: { x: 400, y: 300 },
      expected: { key: "LEFT", position: { x: 400, y: 300 }, own: false },
    },
    {
      why: "nothing remembered: where it stands is its own place",
      monitors: [LEFT, RIGHT],
      chosen: null,
      stored: places(null, {}),
      at: { x: 1500, y: 300 },
      expected: { key: "RIGHT", position: { x: 1500, y: 300 }, own: true },
    },
    {
      why: "unnamed monitors are remembered by their order",
      monitors: [monitor("", 0), monitor("", 1280)],
      chosen: null,
      stored: places("#2", { "#2": { x: 10, y: 20 } }),
      at: { x: 100, y: 100 },
      expected: { key: "#2", position: { x: 1304, y: 24 }, own: false },
    },
    {
      why: "onto a monitor of another scale: held inside at the size it has there",
      monitors: [monitor("HIDPI", 0, 1280, 2)],
      chosen: null,
      stored: places("GONE", { GONE: { x: 0, y: 0 }, HIDPI: { x: 1200, y: 700 } }),
      at: { x: 3000, y: 0 },
      expected: { key: "HIDPI", position: { x: 776, y: 236 }, own: false },
    },
  ])("$why", ({ monitors, chosen, stored, at, expected }) => {
    expect(place(monitors, chosen, stored, at)).toMatchObject(expected);
  });

  it("takes the position saved as where the case was left as its place on the monitor it is on", () => {
    const stored = places("RIGHT", { RIGHT: { x: 900, y: 400 }, LEFT: { x: 100, y: 100 } });
    // Left on its home monitor elsewhere than the places say (an older record): the saved position wins.
    expect(place([LEFT, RIGHT], null, stored, { x: 1500, y: 200 }, { x: 1500, y: 200 })).toMatchObject({
      key: "RIGHT", position: { x: 1500, y: 200 }, offset: { x: 220, y: 200 }, own: true,
    });
    // Saved on another monitor than its home: the home's place still decides.
    expect(place([LEFT, RIGHT], null, stored, { x: 300, y: 300 }, { x: 300, y: 300 })).toMatchObject({ key: "RIGHT", position: { x: 2180, y: 400 } });
  });

  it("gives the offset from the monitor it goes to, and nothing without monitors", () => {
    expect(place([LEFT, RIGHT], "RIGHT", places(null, {}), { x: 1500, y: 100 })?.offset).toEqual({ x: 220, y: 100 });
    expect(place([], null, places("RIGHT", { RIGHT: { x: 1, y: 1 } }), { x: 0, y: 0 })).toBeNull();
  });
});
