// The display window's placement as asynchronous steps on its handle: its size and place for a mode
// (the saved or default position, at start and on a change of mode), the size of a new factor around
// the window's centre, holding it inside the work area, and bringing it back when it is shown again
// off every monitor. Each step logs its own failure and leaves
// the window where it is.
//
// The shells apply moves and resizes asynchronously (a desktop window manager answers later), so a
// step never reads back what it has just set: the outer size of the borderless window is its logical
// size times the scale factor, and a position is judged where the step put the window.

import type { MonitorInfo, Position, Size, WindowState } from "../../platform";
import type { DisplayMode } from "../../state";
import {
  defaultPosition,
  displayWindowSize,
  INSIDE_MARGIN,
  keptInside,
  monitorUnder,
  placeAmongMonitors,
  recentred,
  workAreaOf,
  type Area,
} from "../logic";
import { keyedMonitors } from "../../shared/monitorKeys";
import type { DisplayWindow } from "./displayWindow";
import type { MonitorPlaceStore } from "./monitorPlaceStore";
import type { PositionStore } from "./savedPosition";
import { logger } from "../../shared/logger";

export interface PlacementContext {
  window: DisplayWindow;
  positions: PositionStore;
}

function physical({ width, height }: Size, scaleFactor: number): Size {
  return { width: Math.round(width * scaleFactor), height: Math.round(height * scaleFactor) };
}

const samePosition = (a: Position, b: Position) => a.x === b.x && a.y === b.y;

/** The monitor under the centre of a window of `outer` size at `position`, else the primary monitor. */
async function monitorAround(window: DisplayWindow, position: Position, outer: Size): Promise<MonitorInfo | null> {
  const centre = { x: Math.round(position.x + outer.width / 2), y: Math.round(position.y + outer.height / 2) };
  const [current, primary] = await Promise.all([window.monitorFromPoint(centre), window.primaryMonitor()]);
  return current ?? primary;
}

/** The work area of the monitor under the window's centre, else of the primary monitor. */
async function workAreaAround(window: DisplayWindow, position: Position, outer: Size): Promise<Area | null> {
  const monitor = await monitorAround(window, position, outer);
  return monitor === null ? null : workAreaOf(monitor);
}

/** Moves a window standing at `position` into the work area, `margin` from its edges, when it is not; where it ends. */
export async function keepInsideWorkArea(
  { window, positions }: PlacementContext,
  position: Position,
  outer: Size,
  margin: number,
  save: boolean,
): Promise<Position> {
  try {
    const area = await workAreaAround(window, position, outer);
    if (area === null) return position;
    const inside = keptInside(position, outer, area, margin);
    if (samePosition(inside, position)) return position;
    await window.setWindowPosition(inside, "physical");
    if (save) await positions.save(inside);
    return inside;
  } catch (error) {
    logger.error("Failed to keep display window inside work area", error);
    return position;
  }
}

/** Gives the window the size of a new factor, keeping its centre where it was, held inside the work area. */
export async function applyWindowSize(context: PlacementContext, mode: DisplayMode, factor: number): Promise<void> {
  const { window } = context;
  try {
    const before = await window.windowState().catch(() => null);
    const logical = displayWindowSize(mode, factor);
    await window.setWindowSize(logical, "logical");
    if (before === null) return;
    const outer = physical(logical, before.scaleFactor);
    const position = recentred(before.position, before.size, outer);
    if (!samePosition(position, before.position)) await window.setWindowPosition(position, "physical");
    // Where it ends is where it was left, so that the next step takes it there and not back.
    const kept = await keepInsideWorkArea(context, position, outer, INSIDE_MARGIN[mode], false);
    if (!samePosition(kept, before.position)) await context.positions.save(kept);
  } catch (error) {
    logger.error("Failed to set display window size", error);
  }
}

/**
 * Where a window of `logical` size belongs: `saved` held inside its monitor's work area, else the default
 * place of the work area around where the window stands. Its outer size is that on the monitor it goes
 * to, whose scale factor may not be the one it has now.
 */
async function placeFor(window: DisplayWindow, mode: DisplayMode, logical: Size, saved: Position | null, now: WindowState): Promise<Position | null> {
  const monitor = await monitorAround(window, saved ?? now.position, physical(logical, now.scaleFactor));
  if (monitor === null) return saved;
  const area = workAreaOf(monitor);
  const outer = physical(logical, monitor.scaleFactor);
  return saved === null ? defaultPosition(mode, outer, area) : keptInside(saved, outer, area, INSIDE_MARGIN.position);
}

/**
 * Gives the window the mode's size and its place: the saved position held inside the work area, or
 * without one the default place. Both are worked out before either is applied, so a hidden window is
 * first shown where it belongs and a shown one goes straight to its place. It is moved before it is
 * resized, so that its size is taken at the scale of the monitor it then stands on. A place other than
 * the saved one is saved.
 */
export async function placeWindow({ window, positions }: PlacementContext, mode: DisplayMode, factor: number, saved: Position | null): Promise<Position | null> {
  try {
    const logical = displayWindowSize(mode, factor);
    const place = await placeFor(window, mode, logical, saved, await window.windowState());
    if (place !== null) await window.setWindowPosition(place, "physical");
    await window.setWindowSize(logical, "logical");
    if (place !== null && (saved === null || !samePosition(place, saved))) await positions.save(place);
    return place;
  } catch (error) {
    logger.error("Failed to place display window", error);
    return null;
  }
}

/**
 * Brings back a window whose centre stands on no monitor (one unplugged while the window was hidden) into
 * the primary monitor's work area, saving where it ends. A window on a monitor stays where it was left.
 */
export async function bringBackOnScreen(context: PlacementContext): Promise<void> {
  const { window } = context;
  try {
    const { position, size } = await window.windowState();
    const centre = { x: Math.round(position.x + size.width / 2), y: Math.round(position.y + size.height / 2) };
    if ((await window.monitorFromPoint(centre)) !== null) return;
    await keepInsideWorkArea(context, position, size, INSIDE_MARGIN.position, true);
  } catch (error) {
    logger.error("Failed to bring display window back on screen", error);
  }
}

/**
 * Saves, beside the position, the place on the monitor under the window's centre, which becomes the one
 * it was left on: what the user puts the window at (a drag, a resize) is kept this way. With `homeOnly`,
 * for a place the user did not take the window to another monitor for (a resize, a change of mode), a
 * place on any other monitor than its home is not kept: there the case was pushed while its home is away.
 */
export function leftPlaceStore(
  window: DisplayWindow,
  positions: PositionStore,
  places: MonitorPlaceStore,
  { homeOnly = false }: { homeOnly?: boolean } = {},
): PositionStore & { saveOnMonitor(position: Position): Promise<string | null> } {
  async function saveOnMonitor(position: Position): Promise<string | null> {
    await positions.save(position);
    try {
      const [{ size }, monitors, { home }] = await Promise.all([
        window.windowState(),
        window.availableMonitors(),
        homeOnly ? places.load() : Promise.resolve({ home: null }),
      ]);
      const under = monitorUnder(keyedMonitors(monitors), position, () => size);
      if (under === undefined || (home !== null && home !== under.key)) return null;
      await places.save(under.key, { x: position.x - under.monitor.position.x, y: position.y - under.monitor.position.y });
      return under.key;
    } catch (error) {
      logger.debug("Failed to find the display window's monitor", error);
      return null;
    }
  }
  return { load: () => positions.load(), save: async (position) => void (await saveOnMonitor(position)), saveOnMonitor };
}

/**
 * Puts the window on the monitor it belongs on, at its place there (see placeAmongMonitors), after the
 * monitors changed, a monitor was chosen, or at start. A place that is the user's own is saved as where
 * it was left; one it was pushed to is not, so that it goes back when its monitor does. `at` is where a
 * step has just put the window, which the shell may not tell yet; `left`, at start, the position saved
 * as where it was left, which is its place on the monitor it is on.
 */
export async function followMonitors(
  { window, positions }: PlacementContext,
  places: MonitorPlaceStore,
  mode: DisplayMode,
  factor: number,
  chosen: string | null,
  { at = null, left = null }: { at?: Position | null; left?: Position | null } = {},
): Promise<void> {
  try {
    const [state, monitors, stored] = await Promise.all([window.windowState(), window.availableMonitors(), places.load()]);
    const position = at ?? state.position;
    const logical = displayWindowSize(mode, factor);
    const placement = placeAmongMonitors({
      monitors: keyedMonitors(monitors),
      chosen,
      places: stored,
      left,
      position,
      outerOn: (monitor) => physical(logical, monitor.scaleFactor),
      defaultIn: (outer, area) => defaultPosition(mode, outer, area),
      margin: INSIDE_MARGIN.position,
    });
    if (placement === null) return;
    const moved = !samePosition(placement.position, position);
    if (moved) {
      await window.setWindowPosition(placement.position, "physical");
      // Its size is taken again at the scale of the monitor it now stands on.
      await window.setWindowSize(logical, "logical");
    }
    const known = stored.places[placement.key];
    const changed = stored.home !== placement.key || known === undefined || !samePosition(known, placement.offset);
    if (!placement.own) return;
    if (moved) await positions.save(placement.position);
    if (changed) await places.save(placement.key, placement.offset);
  } catch (error) {
    logger.error("Failed to place display window on its monitor", error);
  }
}

/** Shows the window, once it has its size and place. */
export async function showPlacedWindow({ window }: PlacementContext): Promise<void> {
  try {
    await window.showWindow();
  } catch (error) {
    logger.error("Failed to show display window", error);
  }
}
