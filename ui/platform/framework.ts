// Typed wrappers for the framework operations the documents may call directly: the current
// window's state and actions, monitors and the cursor, the file dialogs, opening an address
// with the system's handler, and the application version. Each wrapper sends one operation
// over the active bridge; results are passed through as the shell sends them, errors reject
// with the shell's text, and without a bridge every call rejects with NO_BRIDGE_ERROR.

import { activeBridge } from "./activeBridge";
import type { FrameworkOp, InvokeArgs } from "./types";

export type { FrameworkOp } from "./types";

export interface Position {
  x: number;
  y: number;
}

export interface Size {
  width: number;
  height: number;
}

/** A rectangle inside a window, in logical pixels (CSS pixels of its document) from its top-left corner. */
export interface WindowRect {
  x: number;
  y: number;
  width: number;
  height: number;
}

/** The current window; position and size in physical pixels. */
export interface WindowState {
  label: string;
  position: Position;
  size: Size;
  scaleFactor: number;
  visible: boolean;
  minimized: boolean;
  maximized: boolean;
  focused: boolean;
  alwaysOnTop: boolean;
}

/** A monitor; position and sizes in physical pixels. */
export interface MonitorInfo {
  position: Position;
  size: Size;
  workArea: { position: Position; size: Size };
  scaleFactor: number;
  /** What the desktop calls it; empty when it gives no name. */
  name: string;
}

/** Whether coordinates are physical pixels or logical ones (physical divided by the scale factor). */
export type PixelUnit = "physical" | "logical";

export interface DialogFilter {
  name: string;
  extensions: string[];
}

export interface OpenDialogOptions {
  /** Sent as [] when omitted. */
  filters?: DialogFilter[];
  multiple?: boolean;
  directory?: boolean;
  title?: string;
}

export interface SaveDialogOptions {
  defaultPath?: string;
  /** Sent as [] when omitted. */
  filters?: DialogFilter[];
  title?: string;
}

export type FrameworkCall = (op: FrameworkOp, args: InvokeArgs) => Promise<unknown>;

export interface FrameworkApi {
  windowState(): Promise<WindowState>;
  showWindow(): Promise<void>;
  hideWindow(): Promise<void>;
  focusWindow(): Promise<void>;
  unminimizeWindow(): Promise<void>;
  toggleMaximizeWindow(): Promise<void>;
  /** Lets the user move the window with the mouse; call from a pointer-down handler. */
  startWindowDragging(): Promise<void>;
  setWindowAlwaysOnTop(value: boolean): Promise<void>;
  setWindowPosition(position: Position, unit: PixelUnit): Promise<void>;
  setWindowSize(size: Size, unit: PixelUnit): Promise<void>;
  /** The window takes the mouse only inside these rectangles, or everywhere with null; elsewhere it reaches what lies beneath. */
  setWindowInputRegion(rects: WindowRect[] | null): Promise<void>;
  /** Labels of all windows of the application. */
  listWindows(): Promise<string[]>;
  primaryMonitor(): Promise<MonitorInfo | null>;
  /** The monitor showing the current window. */
  currentMonitor(): Promise<MonitorInfo | null>;
  availableMonitors(): Promise<MonitorInfo[]>;
  /** The monitor containing a point in physical pixels, or null if none does. */
  monitorFromPoint(point: Position): Promise<MonitorInfo | null>;
  /** The cursor position in physical pixels. */
  cursorPosition(): Promise<Position>;
  /** Resolves with the chosen paths, or null when the user cancels. */
  openFileDialog(options: OpenDialogOptions & { multiple: true }): Promise<string[] | null>;
  /** Resolves with the chosen path, or null when the user cancels. */
  openFileDialog(options?: OpenDialogOptions & { multiple?: false }): Promise<string | null>;
  openFileDialog(options: OpenDialogOptions): Promise<string | string[] | null>;
  /** Resolves with the chosen path, or null when the user cancels. */
  saveFileDialog(options?: SaveDialogOptions): Promise<string | null>;
  /** Opens an address with the system's default handler; the shell only allows http, https, mailto and tel. */
  openUrl(url: string): Promise<void>;
  /** The application version, e.g. "0.1.5". */
  appVersion(): Promise<string>;
}

/** Builds the wrappers over one call path; the module's exports use the active bridge. */
export function createFrameworkApi(call: FrameworkCall): FrameworkApi {
  // The shell's results carry no type information; the declared types are its contract.
  const query = <T>(op: FrameworkOp, args: InvokeArgs = {}) => call(op, args) as Promise<T>;
  const action = async (op: FrameworkOp, args: InvokeArgs = {}): Promise<void> => {
    await call(op, args);
  };

  return {
    windowState: () => query("window.state"),
    showWindow: () => action("window.show"),
    hideWindow: () => action("window.hide"),
    focusWindow: () => action("window.setFocus"),
    unminimizeWindow: () => action("window.unminimize"),
    toggleMaximizeWindow: () => action("window.toggleMaximize"),
    startWindowDragging: () => action("window.startDragging"),
    setWindowAlwaysOnTop: (value) => action("window.setAlwaysOnTop", { value }),
    setWindowPosition: ({ x, y }, unit) => action("window.setPosition", { x, y, logical: unit === "logical" }),
    setWindowSize: ({ width, height }, unit) => action("window.setSize", { width, height, logical: unit === "logical" }),
    setWindowInputRegion: (rects) => action("window.setInputRegion", { rects }),
    listWindows: () => query("window.list"),
    primaryMonitor: () => query("monitor.primary"),
    currentMonitor: () => query("monitor.current"),
    availableMonitors: () => query("monitor.available"),
    monitorFromPoint: ({ x, y }) => query("monitor.fromPoint", { x, y }),
    cursorPosition: () => query("cursor.position"),
    openFileDialog: (options: OpenDialogOptions = {}) => query<never>("dialog.open", { ...options, filters: options.filters ?? [] }),
    saveFileDialog: (options = {}) => query("dialog.save", { ...options, filters: options.filters ?? [] }),
    openUrl: (url) => action("opener.openUrl", { url }),
    appVersion: () => query("app.version"),
  };
}

export const {
  windowState,
  showWindow,
  hideWindow,
  focusWindow,
  unminimizeWindow,
  toggleMaximizeWindow,
  startWindowDragging,
  setWindowAlwaysOnTop,
  setWindowPosition,
  setWindowSize,
  setWindowInputRegion,
  listWindows,
  primaryMonitor,
  currentMonitor,
  availableMonitors,
  monitorFromPoint,
  cursorPosition,
  openFileDialog,
  saveFileDialog,
  openUrl,
  appVersion,
}: FrameworkApi = createFrameworkApi((op, args) => activeBridge().framework(op, args));
