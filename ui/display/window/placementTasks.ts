// The display window's placement as asynchronous steps on its handle: the size of the current mode
// around the window's centre, the saved (or default) position at start, and holding it inside the
// work area. Each step logs its own failure and leaves the window where it is.
//
// The shells apply moves and resizes asynchronously (a desktop window manager answers later), so a
// step never reads back what it has just set: the outer size of the borderless window is its logical
// size times the scale factor, and a position is judged where the step put the window.

import type { Position, Size } from "../../platform";
import type { DisplayMode } from "../../state";
import { defaultPosition, displayWindowSize, INSIDE_MARGIN, keptInside, recentred, workAreaOf, type Area } from "../logic";
import type { DisplayWindow } from "./displayWindow";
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

/** The work area of the monitor under the window's centre, else of the primary monitor. */
async function workAreaAround(window: DisplayWindow, position: Position, outer: Size): Promise<Area | null> {
  const centre = { x: Math.round(position.x + outer.width / 2), y: Math.round(position.y + outer.height / 2) };
  const [current, primary] = await Promise.all([window.monitorFromPoint(centre), window.primaryMonitor()]);
  return workAreaOf(current, primary);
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

/** Puts the window in the bottom-right corner of its monitor's work area. */
export async function placeAtDefaultPosition({ window, positions }: PlacementContext, mode: DisplayMode, factor: number, save: boolean): Promise<void> {
  try {
    const state = await window.windowState();
    const outer = physical(displayWindowSize(mode, factor), state.scaleFactor);
    const area = await workAreaAround(window, state.position, outer);
    if (area === null) return;
    const position = defaultPosition(mode, outer, area);
    await window.setWindowPosition(position, "physical");
    if (save) await positions.save(position);
  } catch (error) {
    logger.error("Failed to place display window at default position", error);
  }
}

/**
 * Gives the window the mode's size and holds it inside the work area. It keeps its centre where it was
 * unless `keepCentre` is false: a window about to be moved to its place is not moved on the way, since
 * the core saves wherever the window stands when it is shown, and such a passing place would be kept.
 */
export async function applyWindowSize(context: PlacementContext, mode: DisplayMode, factor: number, keepCentre = true): Promise<void> {
  const { window } = context;
  try {
    const before = await window.windowState().catch(() => null);
    const logical = displayWindowSize(mode, factor);
    await window.setWindowSize(logical, "logical");
    if (before === null) return;
    const outer = physical(logical, before.scaleFactor);
    const position = keepCentre ? recentred(before.position, before.size, outer) : before.position;
    if (!samePosition(position, before.position)) await window.setWindowPosition(position, "physical");
    await keepInsideWorkArea(context, position, outer, INSIDE_MARGIN[mode], true);
  } catch (error) {
    logger.error("Failed to set display window size", error);
  }
}

/** Moves the window to the `saved` position, held inside the work area; without one, to its default place. */
export async function restoreWindowPosition(context: PlacementContext, mode: DisplayMode, factor: number, saved: Position | null): Promise<void> {
  const { window } = context;
  if (saved === null) return placeAtDefaultPosition(context, mode, factor, true);
  try {
    const { scaleFactor } = await window.windowState();
    await window.setWindowPosition(saved, "physical");
    await keepInsideWorkArea(context, saved, physical(displayWindowSize(mode, factor), scaleFactor), INSIDE_MARGIN.position, true);
  } catch (error) {
    logger.error("Failed to restore display window position", error);
  }
}
