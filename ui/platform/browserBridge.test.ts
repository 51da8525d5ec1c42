import { describe, expect, it, vi } from "vitest";
import type { BrowserBridgeConfig } from "./bridgeConfig";
import { createBrowserBridge, type BrowserBridgeDeps, type EventStream } from "./browserBridge";
import { Channel } from "./channel";

const config: BrowserBridgeConfig = { kind: "browser", token: "tok en", label: "main", assetOrigin: "http://asset.localhost:41234" };

/** Stands in for EventSource: tests fire named events at it. */
class FakeStream implements EventStream {
  readonly listeners = new Map<string, ((event: Event) => void)[]>();
  addEventListener(type: string, listener: (event: Event) => void): void {
    this.listeners.set(type, [...(this.listeners.get(type) ?? []), listener]);
  }
  fire(type: string, data?: unknown): void {
    const event = data === undefined ? new Event(type) : new MessageEvent(type, { data: typeof data === "string" ? data : JSON.stringify(data) });
    for (const listener of this.listeners.get(type) ?? []) listener(event);
  }
}

function setup(respond: () => Promise<Response>, { open = true } = {}) {
  const stream = new FakeStream();
  const fetch = vi.fn<BrowserBridgeDeps["fetch"]>(respond);
  const openEventStream = vi.fn((_url: string) => stream);
  const bridge = createBrowserBridge(config, { fetch, openEventStream });
  if (open) stream.fire("open");
  return { bridge, stream, fetch, openEventStream };
}

const json = (body: unknown, status = 200) => () => Promise.resolve(new Response(JSON.stringify(body), { status }));

describe("browser bridge invoke", () => {
  it("posts the command with the token and window label and resolves with the result", async () => {
    const { bridge, fetch, openEventStream } = setup(json({ ok: true, result: { label: "pet", visible: true } }));
    await expect(bridge.invoke("show_pet_window", { hideMain: false })).resolves.toEqual({ label: "pet", visible: true });

    expect(openEventStream).toHaveBeenCalledWith("/ipc/events?token=tok%20en&window=main");
    const [url, init] = fetch.mock.calls[0] ?? [];
    expect(url).toBe("/ipc/invoke");
    expect(init?.method).toBe("POST");
    expect(init?.headers).toEqual({ "Content-Type": "application/json", "X-Lumora-Token": "tok en" });
    expect(JSON.parse(String(init?.body))).toEqual({ command: "show_pet_window", args: { hideMain: false }, window: "main" });
  });

  it("resolves a result-less reply with null", async () => {
    const { bridge } = setup(json({ ok: true }));
    await expect(bridge.invoke("show_main_window", {})).resolves.toBeNull();
  });

  const failures: { name: string; respond: () => Promise<Response>; error: string }[] = [
    { name: "error reply", respond: json({ ok: false, error: "Pet window not found" }), error: "Pet window not found" },
    {
      name: "non-2xx status with a text",
      respond: () => Promise.resolve(new Response("invalid token", { status: 403 })),
      error: "invalid token",
    },
    { name: "non-2xx status without a text", respond: () => Promise.resolve(new Response("", { status: 500 })), error: "HTTP 500 for cmd" },
    {
      name: "body that is not JSON",
      respond: () => Promise.resolve(new Response("<html>", { status: 200 })),
      error: "Malformed reply from the native shell for cmd",
    },
    { name: "JSON without ok", respond: json({ result: 1 }), error: "Malformed reply from the native shell for cmd" },
    { name: "network failure", respond: () => Promise.reject(new TypeError("Failed to fetch")), error: "Failed to fetch" },
  ];
  it.each(failures)("rejects with a plain text on $name", async ({ respond, error }) => {
    const { bridge } = setup(respond);
    await expect(bridge.invoke("cmd", {})).rejects.toBe(error);
  });

  it("sends channels in the arguments as their id", async () => {
    const { bridge, fetch } = setup(json({ ok: true, result: "/data/models/x/model.glb" }));
    const channel = new Channel<{ percent: number }>();
    await bridge.invoke("download_model_asset", { petId: "x", onProgress: channel });
    const body = JSON.parse(String(fetch.mock.calls[0]?.[1].body)) as { args: unknown };
    expect(body.args).toEqual({ petId: "x", onProgress: { channelId: channel.id } });
  });

  it("waits for the event stream before the first command, also when the stream fails", async () => {
    const { bridge, stream, fetch } = setup(json({ ok: true, result: 1 }), { open: false });
    const call = bridge.invoke("cmd", {});
    await Promise.resolve();
    expect(fetch).not.toHaveBeenCalled();
    stream.fire("error");
    await expect(call).resolves.toBe(1);
  });
});

describe("browser bridge events and channels", () => {
  it("hands named events to their listeners until unlistened", async () => {
    const { bridge, stream } = setup(json({ ok: true }));
    const seen: unknown[] = [];
    const other: unknown[] = [];
    const unlisten = await bridge.listen("custom-figures-changed", (e) => seen.push(e));
    await bridge.listen("something-else", (e) => other.push(e));

    stream.fire("lumora-event", { event: "custom-figures-changed", payload: { id: "user-1" } });
    unlisten();
    stream.fire("lumora-event", { event: "custom-figures-changed", payload: { id: "user-2" } });

    expect(seen).toEqual([{ event: "custom-figures-changed", payload: { id: "user-1" } }]);
    expect(other).toEqual([]);
  });

  it("routes channel messages to the channel with that id, in order", () => {
    const { stream } = setup(json({ ok: true }));
    const a: unknown[] = [];
    const b: unknown[] = [];
    const first = new Channel<unknown>((m) => a.push(m));
    const second = new Channel<unknown>((m) => b.push(m));

    stream.fire("lumora-channel", { channelId: second.id, message: { downloaded: 1 } });
    stream.fire("lumora-channel", { channelId: first.id, message: { downloaded: 2 } });
    stream.fire("lumora-channel", { channelId: second.id, message: { downloaded: 3 } });

    expect(a).toEqual([{ downloaded: 2 }]);
    expect(b).toEqual([{ downloaded: 1 }, { downloaded: 3 }]);
  });

  it("ignores malformed stream data with a warning", () => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    const { stream } = setup(json({ ok: true }));
    stream.fire("lumora-event", "not json");
    stream.fire("lumora-channel", { channelId: "1", message: 0 });
    expect(warn.mock.calls.map((c) => c[0])).toEqual([
      "[TESSO Desktop] Malformed event from the native shell",
      "[TESSO Desktop] Malformed channel message from the native shell",
    ]);
    warn.mockRestore();
  });

  it("converts file paths to token-carrying asset addresses", () => {
    const { bridge } = setup(json({ ok: true }));
    expect(bridge.convertFileSrc("/data/my model.glb")).toBe("http://asset.localhost:41234/%2Fdata%2Fmy%20model.glb?token=tok%20en");
    expect(bridge.windowLabel()).toBe("main");
  });
});
