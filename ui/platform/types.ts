// The contract every bridge adapter fulfils; the rest of the interface only sees
// the functions exported by platform/index.ts.

import type { FileUploader } from "./fileUpload";

export type InvokeArgs = Record<string, unknown>;

export type UnlistenFn = () => void;

export interface BridgeEvent<T> {
  event: string;
  payload: T;
}

export type EventHandler<T> = (event: BridgeEvent<T>) => void;

export type BridgeKind = "browser" | "desktop" | "none";

/** The framework operations the documents may call directly; the shells refuse any other. */
export type FrameworkOp =
  | "window.state"
  | "window.show"
  | "window.hide"
  | "window.setFocus"
  | "window.unminimize"
  | "window.toggleMaximize"
  | "window.startDragging"
  | "window.setAlwaysOnTop"
  | "window.setPosition"
  | "window.setSize"
  | "window.setInputRegion"
  | "window.list"
  | "monitor.primary"
  | "monitor.current"
  | "monitor.available"
  | "monitor.fromPoint"
  | "cursor.position"
  | "dialog.open"
  | "dialog.save"
  | "opener.openUrl"
  | "app.version";

export interface Bridge {
  readonly kind: BridgeKind;
  /** Resolves with the command's result; rejects with the error text (a string). */
  invoke(command: string, args: InvokeArgs): Promise<unknown>;
  /** Calls a framework operation on this document's window; same reply handling as invoke. */
  framework(op: FrameworkOp, args: InvokeArgs): Promise<unknown>;
  listen(event: string, handler: EventHandler<unknown>): Promise<UnlistenFn>;
  /** Throws when the label cannot be read. */
  windowLabel(): string;
  convertFileSrc(path: string): string;
  /** How files picked in the page reach the core (the browser shell); null where the shell's own dialogs give paths. */
  readonly uploader: FileUploader | null;
}

export const NO_BRIDGE_ERROR = "Native bridge is not available";
