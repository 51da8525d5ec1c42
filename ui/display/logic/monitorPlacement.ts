// Which monitor the display case belongs on and where on it, whenever the monitors change, a monitor is
// chosen to show it, or it starts: the chosen monitor, else the one it was last left on (its home),
// else the one it stands on, else the first; there, at its place on that monitor, else where it stands,
// else the default place, held inside the work area. Only a place that is the user's own is kept as
// theirs: one the case was pushed to because its monitor is missing or shrank is not, so that it goes
// back when the monitor returns. Positions, offsets and outer sizes are physical pixels.

import type { MonitorInfo, Position, Size } from "../../platform";
import type { KeyedMonitor } from "../../shared/monitorKeys";
import { keptInside, workAreaOf, type Area } from "./windowPlacement";

/** Where the case was left on each monitor: its corner from the monitor's corner, and the last one. */
export interface MonitorPlaces {
  home: string | null;
  places: Record<string, Position>;
}

export interface MonitorPlacementInput {
  monitors: readonly KeyedMonitor<MonitorInfo>[];
  /** The monitor chosen to show the case on, or null for wherever it is left. */
  chosen: string | null;
  places: MonitorPlaces;
  /** The position saved as where the case was left, if known: its place on the monitor it is on. */
  left?: Position | null;
  /** Where the window stands now. */
  position: Position;
  /** Its outer size on a monitor (it follows the monitor's scale factor). */
  outerOn(monitor: MonitorInfo): Size;
  /** Its default place in a work area, for an outer size. */
  defaultIn(outer: Size, area: Area): Position;
  margin: number;
}

export interface MonitorPlacement {
  key: string;
  position: Position;
  /** Its corner from the monitor's corner. */
  offset: Position;
  /** Whether this is the user's own place, to be kept as where the case was left. */
  own: boolean;
}

function centreOn({ position, size }: MonitorInfo, at: Position, outer: Size): boolean {
  const centre = { x: at.x + outer.width / 2, y: at.y + outer.height / 2 };
  return centre.x >= position.x && centre.y >= position.y && centre.x < position.x + size.width && centre.y < position.y + size.height;
}

/** The monitor under the centre of a window at `at`, whose outer size follows the monitor's scale. */
export function monitorUnder(
  monitors: readonly KeyedMonitor<MonitorInfo>[],
  at: Position,
  outerOn: (monitor: MonitorInfo) => Size,
): KeyedMonitor<MonitorInfo> | undefined {
  return monitors.find(({ monitor }) => centreOn(monitor, at, outerOn(monitor)));
}

/** The monitor of `key`, else the one under the window's centre, else the first. */
function targetOf(input: MonitorPlacementInput, key: string | null): KeyedMonitor<MonitorInfo> | undefined {
  return input.monitors.find((entry) => entry.key === key) ?? monitorUnder(input.monitors, input.position, input.outerOn) ?? input.monitors[0];
}

/** The places, with the saved position as the place on the monitor it is on. */
function placesWithLeft(input: MonitorPlacementInput): Record<string, Position> {
  const { left } = input;
  if (left === undefined || left === null) return input.places.places;
  const on = monitorUnder(input.monitors, left, input.outerOn);
  if (on === undefined) return input.places.places;
  return { ...input.places.places, [on.key]: { x: left.x - on.monitor.position.x, y: left.y - on.monitor.position.y } };
}

/** Where the case goes among `monitors`, or null when there is none. */
export function placeAmongMonitors(input: MonitorPlacementInput): MonitorPlacement | null {
  const wanted = input.chosen ?? input.places.home;
  const target = targetOf(input, wanted);
  if (target === undefined) return null;
  const { key, monitor } = target;
  const outer = input.outerOn(monitor);
  const area = workAreaOf(monitor);
  const offset = placesWithLeft(input)[key];
  const base =
    offset !== undefined
      ? { x: monitor.position.x + offset.x, y: monitor.position.y + offset.y }
      : centreOn(monitor, input.position, outer)
        ? input.position
        : input.defaultIn(outer, area);
  const position = keptInside(base, outer, area, input.margin);
  const pushed = position.x !== base.x || position.y !== base.y;
  const own = wanted === null || (key === wanted && (offset === undefined || !pushed));
  return { key, position, offset: { x: position.x - monitor.position.x, y: position.y - monitor.position.y }, own };
}
