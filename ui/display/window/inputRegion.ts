// Where the display case takes the mouse. With click-through on, only where its picture last covered
// the window (the coverage the scene reads back after drawing); everywhere while a button is held on it
// (a drag or a gesture may leave the covered part) or its context menu is open, and whenever the
// coverage is not known or empty (nothing drawn yet, or a picture too scattered to hand on), so the
// window never becomes one that nothing can reach. Everywhere, too, with click-through off, as every
// window does.

import { create } from "zustand";
import type { WindowRect } from "../../platform";

export interface InputRegionState {
  /** The picture's cover in CSS pixels, from its last read; null while none is known. */
  coverage: WindowRect[] | null;
  /** A mouse button is held down on the page. */
  pressed: boolean;
  menuOpen: boolean;
  /** The region the window last accepted; null: the whole window. */
  applied: WindowRect[] | null;
}

export const useInputRegion = create<InputRegionState>()(() => ({ coverage: null, pressed: false, menuOpen: false, applied: null }));

/** More rectangles than this (a scattered picture in a large window) are not worth a shape. */
const MAX_RECTANGLES = 1000;

/** The region the window should have: null for the whole window. */
export function wantedInputRegion(clickThrough: boolean, state: InputRegionState): WindowRect[] | null {
  const { coverage } = state;
  if (!clickThrough || state.pressed || state.menuOpen || coverage === null) return null;
  return coverage.length === 0 || coverage.length > MAX_RECTANGLES ? null : coverage;
}
