// What a left press on the display case means: moved more than 6 pixels it drags the window (the
// window system's own move first, moving it by hand when that is refused), released sooner than
// 300 ms without moving in single mode it is a click that starts the interaction. Ctrl and Shift
// leave the press to the figure's own gestures, and presses on controls are theirs alone.
//
// While the window system moves the window it holds the pointer, and the release may never reach
// the page: a drag then ends at the first pointer move seen without the button, or the next press.

import type { Position } from "../../platform";
import type { DisplayMode } from "../../state";
import type { DisplayWindow } from "./displayWindow";
import { logger } from "../../shared/logger";

const MOVE_THRESHOLD_SQUARED = 6 * 6;
const CLICK_MS = 300;
const CONTROLS = "button, input, textarea, select, .settings-overlay";

/** The part of a mouse event the handler reads. */
export interface MouseInput {
  button: number;
  /** The buttons held, the primary one as bit 1. */
  buttons: number;
  clientX: number;
  clientY: number;
  screenX: number;
  screenY: number;
  ctrlKey: boolean;
  shiftKey: boolean;
  target: EventTarget | null;
  /** When the input happened (milliseconds): a page busy drawing handles it later. */
  timeStamp: number;
  preventDefault(): void;
}

export interface DragAndClickContext {
  /** The display window, or null when it could not be acquired. */
  window(): DisplayWindow | null;
  mode(): DisplayMode;
  interact(): void;
  savePosition(position: Position): Promise<void>;
}

interface Press {
  time: number;
  client: Position;
  screen: Position;
  moved: boolean;
  nativeAllowed: boolean;
  nativeTried: boolean;
  nativeInProgress: boolean;
  dragged: boolean;
  /** The window's outer position and scale factor at the press, once read. */
  origin: { position: Position; scaleFactor: number } | null;
  /** The latest pointer position on the screen, for the manual move after a refused native drag. */
  pointer: Position;
  /** The request for the window system's move, settled once it was answered (and any refusal handled). */
  nativeRequest: Promise<void>;
}

function onControl(target: EventTarget | null): boolean {
  return typeof Element !== "undefined" && target instanceof Element && target.closest(CONTROLS) !== null;
}

export class WindowDragAndClick {
  private press: Press | null = null;
  /** Manual moves in order, each sent once the one before has been answered. */
  private manualMoves: Promise<void> = Promise.resolve();
  private pendingTarget: Position | null = null;

  constructor(private readonly context: DragAndClickContext) {}

  onPress(event: MouseInput): void {
    this.endUnseen();
    if (event.button !== 0 || onControl(event.target)) return;
    const window = this.context.window();
    const press: Press = {
      time: event.timeStamp,
      client: { x: event.clientX, y: event.clientY },
      screen: { x: event.screenX, y: event.screenY },
      moved: false,
      nativeAllowed: !event.ctrlKey && !event.shiftKey && window !== null,
      nativeTried: false,
      nativeInProgress: false,
      dragged: false,
      origin: null,
      pointer: { x: event.screenX, y: event.screenY },
      nativeRequest: Promise.resolve(),
    };
    this.press = press;
    if (press.nativeAllowed && window !== null) {
      window.windowState().then(
        ({ position, scaleFactor }) => {
          press.origin = { position, scaleFactor };
        },
        () => undefined,
      );
    }
  }

  onMove(event: MouseInput): void {
    const press = this.press;
    const window = this.context.window();
    if (press === null) return;
    if ((event.buttons & 1) === 0) return this.endUnseen();
    press.pointer = { x: event.screenX, y: event.screenY };
    if (!press.moved) {
      const dx = event.clientX - press.client.x;
      const dy = event.clientY - press.client.y;
      press.moved = dx * dx + dy * dy > MOVE_THRESHOLD_SQUARED;
    }
    if (!press.moved || !press.nativeAllowed || window === null) return;
    event.preventDefault();
    press.dragged = true;
    if (press.nativeInProgress) return;
    if (!press.nativeTried) {
      press.nativeTried = true;
      press.nativeInProgress = true;
      // Refused even after the release (a slow page may ask only then), the window still goes where
      // the pointer was let go.
      press.nativeRequest = window.startWindowDragging().catch((error: unknown) => {
        press.nativeInProgress = false;
        logger.warn("Native window drag failed, falling back to manual drag", error);
        this.moveByHand(window, press);
      });
      return;
    }
    this.moveByHand(window, press);
  }

  onRelease(event: MouseInput): void {
    const press = this.press;
    this.press = null;
    if (press === null) return;
    const window = this.context.window();
    if (press.dragged && window !== null) {
      press.pointer = { x: event.screenX, y: event.screenY };
      void this.saveWhereDragged(window, press);
      return;
    }
    const quick = event.timeStamp - press.time < CLICK_MS;
    const plain = !event.ctrlKey && !event.shiftKey && !onControl(event.target);
    if (this.context.mode() === "single" && plain && quick && !press.moved) this.context.interact();
  }

  /** Ends a press whose release the page did not see: never a click, but a drag is saved. */
  private endUnseen(): void {
    const press = this.press;
    this.press = null;
    const window = this.context.window();
    if (press?.dragged === true && window !== null) void this.saveWhereDragged(window, press);
  }

  /** The window follows the pointer: its position at the press plus the pointer's travel in physical pixels. */
  private moveByHand(window: DisplayWindow, press: Press): void {
    if (press.origin === null) return;
    const { position, scaleFactor } = press.origin;
    this.pendingTarget = {
      x: Math.round(position.x + (press.pointer.x - press.screen.x) * scaleFactor),
      y: Math.round(position.y + (press.pointer.y - press.screen.y) * scaleFactor),
    };
    // A burst of pointer moves becomes one request at a time, always to the latest target.
    this.manualMoves = this.manualMoves.then(async () => {
      const target = this.pendingTarget;
      if (target === null) return;
      this.pendingTarget = null;
      await window.setWindowPosition(target, "physical").catch((error: unknown) => logger.error("Manual window drag failed", error));
    });
  }

  private async saveWhereDragged(window: DisplayWindow, press: Press): Promise<void> {
    await press.nativeRequest;
    await this.manualMoves;
    try {
      const { position } = await window.windowState();
      await this.context.savePosition(position);
    } catch {
      // The position is saved again after the next drag.
    }
  }
}
