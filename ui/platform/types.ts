// The contract every bridge adapter fulfils; the rest of the interface only sees
// the functions exported by platform/index.ts.

export type InvokeArgs = Record<string, unknown>;

export type UnlistenFn = () => void;

export interface BridgeEvent<T> {
  event: string;
  payload: T;
}

export type EventHandler<T> = (event: BridgeEvent<T>) => void;

export type BridgeKind = "browser" | "desktop" | "none";

export interface Bridge {
  readonly kind: BridgeKind;
  /** Resolves with the command's result; rejects with the error text (a string). */
  invoke(command: string, args: InvokeArgs): Promise<unknown>;
  listen(event: string, handler: EventHandler<unknown>): Promise<UnlistenFn>;
  /** Throws when the label cannot be read. */
  windowLabel(): string;
  convertFileSrc(path: string): string;
}

export const NO_BRIDGE_ERROR = "Native bridge is not available";
