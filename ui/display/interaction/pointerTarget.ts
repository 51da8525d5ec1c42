// Where the pointer is, for the figures that look at it: in this window's CSS pixels from its top-left
// corner (outside the window too where the shell tells the pointer's place on the whole screen, as the
// desktop shell does under X11), null while unknown. Nothing is followed unless the setting
// `eyesFollowPointer` is on and some figure holds a demand (`wantPointer`); without a global pointer (a
// Wayland session, the browser shell) the document's own pointer events over the window feed it.

import { create } from "zustand";
import { invoke, listen, type UnlistenFn } from "../../platform";
import { isFiniteNumber, isJsonObject } from "../../shared/jsonValue";
import { logger } from "../../shared/logger";
import { useSettingsStore } from "../../state";

export interface PointerPoint {
  x: number;
  y: number;
}

export interface PointerTargetState {
  pointer: PointerPoint | null;
}

export const usePointerTarget = create<PointerTargetState>()(() => ({ pointer: null }));

/** The point in a `pointer-moved` payload, or null when it holds none. */
function pointOf(payload: unknown): PointerPoint | null {
  if (!isJsonObject(payload) || !isFiniteNumber(payload.x) || !isFiniteNumber(payload.y)) return null;
  return { x: payload.x, y: payload.y };
}

/** Whether the shell's answer to `follow_pointer` says it reports the pointer anywhere on the screen. */
function followsGlobally(reply: unknown): boolean {
  return isJsonObject(reply) && reply.global === true;
}

const setPointer = (pointer: PointerPoint | null) => usePointerTarget.setState({ pointer });

/** The pointer from the document's own events: known only while it is over the window. */
function followOwnPointer(): () => void {
  const moved = (event: PointerEvent) => setPointer({ x: event.clientX, y: event.clientY });
  // Leaving for nothing inside the page is leaving the window.
  const out = (event: PointerEvent) => {
    if (event.relatedTarget === null) setPointer(null);
  };
  window.addEventListener("pointermove", moved);
  window.addEventListener("pointerout", out);
  return () => {
    window.removeEventListener("pointermove", moved);
    window.removeEventListener("pointerout", out);
  };
}

/** The shell's follow_pointer calls, one after another: it hears a stop and a later start in that order. */
let shellCalls: Promise<unknown> = Promise.resolve();
function askShellToFollow(on: boolean): Promise<unknown> {
  const call = shellCalls.then(() => invoke<unknown>("follow_pointer", { on }));
  shellCalls = call.catch(() => undefined);
  return call;
}

/**
 * Asks the shell to follow the pointer and feeds the store until the returned function is called, which
 * asks it to stop. The core event is listened to before the follow is asked for, so its first report is
 * not lost; the shell's answer then says whether those reports come or the document's own events serve.
 * A follow stopped before it was asked for is never asked for.
 */
function startFollow(): () => void {
  let stopped = false;
  let asked = false;
  let stopFeeding: (() => void) | undefined;
  const feedWith = (stop: () => void) => {
    if (stopped) stop();
    else stopFeeding = stop;
  };
  const askShell = async () => {
    let unlisten: UnlistenFn | undefined;
    try {
      unlisten = await listen<unknown>("pointer-moved", ({ payload }) => {
        const point = pointOf(payload);
        if (point && !stopped) setPointer(point);
      });
      if (stopped) {
        unlisten();
        return;
      }
      asked = true;
      if (followsGlobally(await askShellToFollow(true))) {
        feedWith(unlisten);
        return;
      }
    } catch (error) {
      logger.warn("The shell does not follow the pointer; the window's own pointer events are used", error);
    }
    unlisten?.();
    feedWith(followOwnPointer());
  };
  void askShell();
  return () => {
    stopped = true;
    stopFeeding?.();
    if (!asked) return;
    askShellToFollow(false).catch((error: unknown) => logger.warn("Failed to stop following the pointer", error));
  };
}

let demands = 0;
let stopFollow: (() => void) | null = null;
let stopWatchingSetting: (() => void) | null = null;

/** Starts or stops the follow as the demands and the setting now say. */
function applyDemand(): void {
  const wanted = demands > 0 && useSettingsStore.getState().eyesFollowPointer;
  if (wanted && !stopFollow) {
    stopFollow = startFollow();
  } else if (!wanted && stopFollow) {
    stopFollow();
    stopFollow = null;
    setPointer(null);
  }
}

/** Holds a demand for the pointer until the returned function is called (once; later calls do nothing). */
export function wantPointer(): () => void {
  demands += 1;
  if (demands === 1) {
    stopWatchingSetting = useSettingsStore.subscribe((state, previous) => {
      if (state.eyesFollowPointer !== previous.eyesFollowPointer) applyDemand();
    });
  }
  applyDemand();
  let released = false;
  return () => {
    if (released) return;
    released = true;
    demands -= 1;
    if (demands === 0) {
      stopWatchingSetting?.();
      stopWatchingSetting = null;
    }
    applyDemand();
  };
}
