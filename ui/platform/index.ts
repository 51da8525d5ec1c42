// The document's one way to reach the native core. The bridge is picked on first use from
// what the page holds (see bridgeConfig.ts) and kept for the document's lifetime.

import { buildAssetUrl, DEFAULT_ASSET_ORIGIN } from "./assetUrl";
import { BRIDGE_CONFIG_ELEMENT_ID, pickBridge } from "./bridgeConfig";
import { createBrowserBridge } from "./browserBridge";
import { createDesktopBridge, findDesktopHandler, windowDesktopHost } from "./desktopBridge";
import { NO_BRIDGE_ERROR, type Bridge, type EventHandler, type InvokeArgs, type UnlistenFn } from "./types";
import { logger } from "../shared/logger";

export { Channel } from "./channel";
export type { BridgeEvent, EventHandler, InvokeArgs, UnlistenFn } from "./types";
export { NO_BRIDGE_ERROR } from "./types";

const noBridge: Bridge = {
  kind: "none",
  invoke: () => Promise.reject(NO_BRIDGE_ERROR),
  listen: () => Promise.reject(NO_BRIDGE_ERROR),
  windowLabel: () => {
    throw new Error(NO_BRIDGE_ERROR);
  },
  convertFileSrc: (path) => buildAssetUrl(DEFAULT_ASSET_ORIGIN, path),
};

function startBridge(): Bridge {
  if (typeof document === "undefined") return noBridge;
  const handler = findDesktopHandler();
  const choice = pickBridge({
    desktopHandler: handler !== undefined,
    configText: document.getElementById(BRIDGE_CONFIG_ELEMENT_ID)?.textContent ?? null,
  });
  switch (choice.kind) {
    case "desktop":
      return handler === undefined ? noBridge : createDesktopBridge(windowDesktopHost(handler));
    case "browser":
      return createBrowserBridge(choice.config);
    case "none":
      if (choice.problem !== undefined) logger.error(choice.problem);
      return noBridge;
  }
}

let activeBridge: Bridge | undefined;

function bridge(): Bridge {
  activeBridge ??= startBridge();
  return activeBridge;
}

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
