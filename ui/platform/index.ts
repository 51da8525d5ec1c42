// The document's one way to reach the native core and the framework operations it may use
// (framework.ts). The bridge is picked on first use (activeBridge.ts).

import { activeBridge as bridge } from "./activeBridge";
import type { FileUploader } from "./fileUpload";
import type { EventHandler, InvokeArgs, UnlistenFn } from "./types";

export { Channel } from "./channel";
export type { BridgeEvent, EventHandler, InvokeArgs, UnlistenFn } from "./types";
export { NO_BRIDGE_ERROR } from "./types";
export type { FileUploader, UploadOptions, UploadProgress } from "./fileUpload";
export { UPLOAD_ABORTED, UPLOAD_CUT_ERROR } from "./fileUpload";
export * from "./framework";

export function hasNativeBridge(): boolean {
  return bridge().kind !== "none";
}

/**
 * Calls a core command. Resolves with its result (typed by the caller, who knows the
 * command) or rejects with the core's error text.
 */
export function invoke<T = unknown>(command: string, args: InvokeArgs = {}): Promise<T> {
  return bridge().invoke(command, args) as Promise<T>;
}

/** Subscribes to a core event; the promise rejects when the document has no bridge. */
export function listen<T>(event: string, handler: EventHandler<T>): Promise<UnlistenFn> {
  return bridge().listen(event, (e) => handler({ event: e.event, payload: e.payload as T }));
}

/** The label of the window showing this document; throws when it cannot be read. */
export function currentWindowLabel(): string {
  return bridge().windowLabel();
}

/** The address through which the web view reads the local file at an absolute path. */
export function convertFileSrc(path: string): string {
  return bridge().convertFileSrc(path);
}
export { followWindowSight, windowInSight } from "./windowSight";
export { followMonitorChanges } from "./monitorChanges";

/**
 * How files the user picks in the page reach the core: in the browser shell, which cannot read a path
 * the browser chose, they are uploaded; null where the shell's own file dialogs give paths instead.
 */
export function fileUploader(): FileUploader | null {
  return bridge().uploader;
}
