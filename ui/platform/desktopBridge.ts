// Adapter for the desktop shell (WebKitGTK). Calls go out through the script message
// handler "lumora" as {id, command, args}, framework operations as {id, framework: op, args}
// (the shell knows which window posted them); everything coming back — replies, core events
// and channel messages — arrives through one global function the shell evaluates:
//
//   window.__lumoraDeliver({kind: "reply", id, ok: true, result})
//   window.__lumoraDeliver({kind: "reply", id, ok: false, error: "text"})
//   window.__lumoraDeliver({kind: "event", event: "custom-figures-changed", payload})
//   window.__lumoraDeliver({kind: "channel", channelId, message})
//
// The shell tells the document its window label through window.__lumoraWindowLabel, set by
// a user script before the document's own scripts run.

import { buildAssetUrl, DESKTOP_ASSET_ORIGIN } from "./assetUrl";
import { deliverChannelMessage } from "./channel";
import { EventHub } from "./eventHub";
import { malformedReplyError, readInvokeReply } from "./invokeReply";
import type { Bridge, InvokeArgs } from "./types";
import { logger } from "../shared/logger";

export interface DesktopMessageHandler {
  postMessage(message: unknown): void;
}

declare global {
  interface Window {
    webkit?: { messageHandlers?: Record<string, DesktopMessageHandler | undefined> };
    __lumoraDeliver?: (message: unknown) => void;
    __lumoraWindowLabel?: unknown;
  }
}

interface Pending {
  command: string;
  resolve: (result: unknown) => void;
  reject: (error: string) => void;
}

export interface DesktopHost {
  handler: DesktopMessageHandler;
  /** Reads the label the shell provided; undefined when it provided none. */
  readLabel: () => unknown;
  /** Installs the function the shell calls with every message for this document. */
  installDeliver: (deliver: (message: unknown) => void) => void;
}

export function findDesktopHandler(): DesktopMessageHandler | undefined {
  return typeof window === "undefined" ? undefined : window.webkit?.messageHandlers?.lumora;
}

export function createDesktopBridge(host: DesktopHost): Bridge {
  const hub = new EventHub();
  const pending = new Map<number, Pending>();
  let nextCallId = 1;

  host.installDeliver((raw) => {
    if (typeof raw !== "object" || raw === null) return;
    const message = raw as Record<string, unknown>;
    if (message.kind === "reply" && typeof message.id === "number") {
      const call = pending.get(message.id);
      if (call === undefined) return;
      pending.delete(message.id);
      const reply = readInvokeReply(message);
      if (reply === undefined) call.reject(malformedReplyError(call.command));
      else if (reply.ok) call.resolve(reply.result);
      else call.reject(reply.error);
    } else if (message.kind === "event" && typeof message.event === "string") {
      hub.emit(message.event, message.payload ?? null);
    } else if (message.kind === "channel" && typeof message.channelId === "number") {
      deliverChannelMessage(message.channelId, message.message ?? null);
    } else {
      logger.warn("Malformed message from the native shell");
    }
  });

  /** Posts one call; `name` is the command or operation, `key` says which of the two it is. */
  function call(key: "command" | "framework", name: string, args: InvokeArgs): Promise<unknown> {
    return new Promise((resolve, reject) => {
      const id = nextCallId++;
      pending.set(id, { command: name, resolve, reject });
      try {
        // Round-trip through JSON so Channels become {"channelId": N}: the message handler
        // copies plain values and would not call toJSON itself.
        host.handler.postMessage({ id, [key]: name, args: JSON.parse(JSON.stringify(args)) as unknown });
      } catch (error) {
        pending.delete(id);
        reject(error instanceof Error ? error.message : String(error));
      }
    });
  }

  return {
    kind: "desktop",
    invoke: (command, args) => call("command", command, args),
    framework: (op, args) => call("framework", op, args),
    listen: (event, handler) => Promise.resolve(hub.add(event, handler)),
    windowLabel: () => {
      const label = host.readLabel();
      if (typeof label !== "string" || label === "") throw new Error("The desktop shell gave no window label");
      return label;
    },
    convertFileSrc: (path) => buildAssetUrl(DESKTOP_ASSET_ORIGIN, path),
    // The native dialog gives paths the core reads itself.
    uploader: null,
  };
}

export function windowDesktopHost(handler: DesktopMessageHandler): DesktopHost {
  return {
    handler,
    readLabel: () => window.__lumoraWindowLabel,
    installDeliver: (deliver) => {
      window.__lumoraDeliver = deliver;
    },
  };
}
