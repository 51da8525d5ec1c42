// The bridge this document talks through, picked on first use from what the page holds
// (see bridgeConfig.ts) and kept for the document's lifetime.

import { buildAssetUrl, DEFAULT_ASSET_ORIGIN } from "./assetUrl";
import { BRIDGE_CONFIG_ELEMENT_ID, pickBridge } from "./bridgeConfig";
import { createBrowserBridge } from "./browserBridge";
import { createDesktopBridge, findDesktopHandler, windowDesktopHost } from "./desktopBridge";
import { NO_BRIDGE_ERROR, type Bridge } from "./types";
import { logger } from "../shared/logger";

const noBridge: Bridge = {
  kind: "none",
  invoke: () => Promise.reject(NO_BRIDGE_ERROR),
  framework: () => Promise.reject(NO_BRIDGE_ERROR),
  listen: () => Promise.reject(NO_BRIDGE_ERROR),
  windowLabel: () => {
    throw new Error(NO_BRIDGE_ERROR);
  },
  convertFileSrc: (path) => buildAssetUrl(DEFAULT_ASSET_ORIGIN, path),
  uploader: null,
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

let active: Bridge | undefined;

export function activeBridge(): Bridge {
  active ??= startBridge();
  return active;
}
