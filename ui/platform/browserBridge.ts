// Adapter for the browser shell: commands are POSTed to /ipc/invoke and framework
// operations to /ipc/framework (same reply envelope), and core events and
// channel messages arrive on one server-sent event stream per document; files the user picks in
// the page are uploaded (fileUpload.ts). Every request carries the per-run token the shell
// injected into the page.

import { buildAssetUrl } from "./assetUrl";
import type { BrowserBridgeConfig } from "./bridgeConfig";
import { deliverChannelMessage } from "./channel";
import { EventHub } from "./eventHub";
import { createFileUploader } from "./fileUpload";
import { readHttpReply } from "./invokeReply";
import type { Bridge } from "./types";
import { logger } from "../shared/logger";

/** The part of EventSource this adapter uses, so tests can stand in for it. */
export interface EventStream {
  addEventListener(type: string, listener: (event: Event) => void): void;
}

export interface BrowserBridgeDeps {
  fetch: (input: string, init: RequestInit) => Promise<Response>;
  openEventStream: (url: string) => EventStream;
}

const defaultDeps = (): BrowserBridgeDeps => ({
  fetch: (input, init) => fetch(input, init),
  openEventStream: (url) => new EventSource(url),
});

function errorText(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

function parseEventData(event: Event): unknown {
  if (!("data" in event) || typeof event.data !== "string") return undefined;
  try {
    return JSON.parse(event.data);
  } catch {
    return undefined;
  }
}

export function eventStreamUrl(config: BrowserBridgeConfig): string {
  return `/ipc/events?token=${encodeURIComponent(config.token)}&window=${encodeURIComponent(config.label)}`;
}

export function createBrowserBridge(config: BrowserBridgeConfig, deps: BrowserBridgeDeps = defaultDeps()): Bridge {
  const hub = new EventHub();
  const stream = deps.openEventStream(eventStreamUrl(config));

  // Commands wait until the event stream has connected (or failed to), so that progress
  // messages and events caused by the first command are not sent before anyone listens.
  const streamSettled = new Promise<void>((resolve) => {
    stream.addEventListener("open", () => resolve());
    stream.addEventListener("error", () => resolve());
  });

  stream.addEventListener("lumora-event", (event) => {
    const data = parseEventData(event);
    if (typeof data === "object" && data !== null && "event" in data && typeof data.event === "string") {
      hub.emit(data.event, "payload" in data ? data.payload : null);
    } else {
      logger.warn("Malformed event from the native shell");
    }
  });
  stream.addEventListener("lumora-channel", (event) => {
    const data = parseEventData(event);
    if (typeof data === "object" && data !== null && "channelId" in data && typeof data.channelId === "number") {
      deliverChannelMessage(data.channelId, "message" in data ? data.message : null);
    } else {
      logger.warn("Malformed channel message from the native shell");
    }
  });

  /** Posts one call and reads the shared reply envelope; `name` names the call in errors. */
  async function post(path: string, name: string, payload: Record<string, unknown>): Promise<unknown> {
    await streamSettled;
    let response: Response;
    let body: string;
    try {
      response = await deps.fetch(path, {
        method: "POST",
        headers: { "Content-Type": "application/json", "X-Lumora-Token": config.token },
        body: JSON.stringify(payload),
      });
      body = await response.text();
    } catch (error) {
      throw errorText(error);
    }
    const reply = readHttpReply(response.status, body, name);
    if (!reply.ok) throw reply.error;
    return reply.result;
  }

  return {
    kind: "browser",
    invoke: (command, args) => post("/ipc/invoke", command, { command, args, window: config.label }),
    framework: (op, args) => post("/ipc/framework", op, { op, window: config.label, args }),
    listen: (event, handler) => Promise.resolve(hub.add(event, handler)),
    windowLabel: () => config.label,
    convertFileSrc: (path) => buildAssetUrl(config.assetOrigin, path, config.token),
    uploader: createFileUploader(config.token),
  };
}
