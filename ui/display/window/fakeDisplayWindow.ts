// For the tests of this folder: a display window on a desktop of monitors, kept in memory the way a
// shell reports it (physical pixels; a logical size is multiplied by the scale factor), recording
// every move and the geometry of every show, and failing the operations a test names.

import { vi } from "vitest";
import type { MonitorInfo, Position, Size } from "../../platform";
import type { MonitorPlaces } from "../logic";
import type { DisplayWindow } from "./displayWindow";
import type { MonitorPlaceStore } from "./monitorPlaceStore";
import type { PositionStore } from "./savedPosition";

type Operation = keyof DisplayWindow;

export function monitor(
  x: number,
  y: number,
  width: number,
  height: number,
  scaleFactor = 1,
  workArea: [number, number, number, number] = [x, y, width, height],
  name = "",
): MonitorInfo {
  const [areaX, areaY, areaWidth, areaHeight] = workArea;
  return {
    position: { x, y },
    size: { width, height },
    workArea: { position: { x: areaX, y: areaY }, size: { width: areaWidth, height: areaHeight } },
    scaleFactor,
    name,
  };
}

export function fakeDisplayWindow(start: { position: Position; size: Size; scaleFactor?: number; monitors?: MonitorInfo[] }) {
  const screen = {
    position: start.position,
    size: start.size,
    scaleFactor: start.scaleFactor ?? 1,
    monitors: start.monitors ?? [monitor(0, 0, 1920, 1080, 1, [0, 0, 1920, 1040])],
    moves: [] as Position[],
    visible: false,
    shows: [] as { position: Position; size: Size }[],
    failing: new Set<Operation>(),
  };
  const refuse = (operation: Operation) => {
    if (screen.failing.has(operation)) throw new Error(`${operation} refused`);
  };
  const contains = (m: MonitorInfo, { x, y }: Position) =>
    x >= m.position.x && y >= m.position.y && x < m.position.x + m.size.width && y < m.position.y + m.size.height;

  const window: DisplayWindow = {
    windowState: vi.fn(async () => {
      refuse("windowState");
      const { position, size, scaleFactor } = screen;
      return { label: "pet", position, size, scaleFactor, visible: screen.visible, minimized: false, maximized: false, focused: false, alwaysOnTop: true };
    }),
    setWindowPosition: vi.fn(async (position: Position) => {
      refuse("setWindowPosition");
      screen.position = position;
      screen.moves.push(position);
    }),
    setWindowSize: vi.fn(async ({ width, height }: Size) => {
      refuse("setWindowSize");
      screen.size = { width: Math.round(width * screen.scaleFactor), height: Math.round(height * screen.scaleFactor) };
    }),
    setWindowInputRegion: vi.fn(async () => refuse("setWindowInputRegion")),
    startWindowDragging: vi.fn(async () => refuse("startWindowDragging")),
    showWindow: vi.fn(async () => {
      refuse("showWindow");
      screen.visible = true;
      screen.shows.push({ position: screen.position, size: screen.size });
    }),
    hideWindow: vi.fn(async () => {
      refuse("hideWindow");
      screen.visible = false;
    }),
    monitorFromPoint: vi.fn(async (point: Position) => {
      refuse("monitorFromPoint");
      return screen.monitors.find((m) => contains(m, point)) ?? null;
    }),
    availableMonitors: vi.fn(async () => {
      refuse("availableMonitors");
      return screen.monitors;
    }),
    primaryMonitor: vi.fn(async () => {
      refuse("primaryMonitor");
      return screen.monitors.find((m) => contains(m, { x: 0, y: 0 })) ?? null;
    }),
  };
  return { window, screen };
}

/** A saved position (or none), recording what is saved. */
export function fakePositionStore(saved: Position | null) {
  const saves: Position[] = [];
  const store: PositionStore = {
    load: async () => saved,
    save: async (position) => {
      saves.push(position);
    },
  };
  return { store, saves };
}

/** Places by monitor kept in memory the way the core keeps them: a save sets the place and the home. */
export function fakeMonitorPlaces(start: MonitorPlaces = { home: null, places: {} }) {
  const kept: MonitorPlaces = { home: start.home, places: { ...start.places } };
  const saves: { key: string; offset: Position }[] = [];
  const store: MonitorPlaceStore = {
    load: async () => ({ home: kept.home, places: { ...kept.places } }),
    save: async (key, offset) => {
      saves.push({ key, offset });
      kept.home = key;
      kept.places[key] = offset;
    },
  };
  return { store, saves, kept };
}
