// Runs without a DOM, so the module's own exports see no bridge; the wrappers are also built
// over each adapter with a stubbed transport to check what goes on the wire.
import { describe, expect, it, vi } from "vitest";
import type { BrowserBridgeConfig } from "./bridgeConfig";
import { createBrowserBridge, type BrowserBridgeDeps } from "./browserBridge";
import { createDesktopBridge } from "./desktopBridge";
import * as framework from "./framework";
import { createFrameworkApi, type FrameworkApi, type FrameworkOp } from "./framework";
import { NO_BRIDGE_ERROR } from "./types";

const config: BrowserBridgeConfig = { kind: "browser", token: "t0k", label: "pet", assetOrigin: "http://asset.localhost:1" };
const png = { name: "Images", extensions: ["png", "jpg"] };

interface WireCase {
  name: string;
  call: (api: FrameworkApi) => Promise<unknown>;
  op: FrameworkOp;
  args: Record<string, unknown>;
}

const wireCases: WireCase[] = [
  { name: "window state", call: (api) => api.windowState(), op: "window.state", args: {} },
  { name: "show", call: (api) => api.showWindow(), op: "window.show", args: {} },
  { name: "hide", call: (api) => api.hideWindow(), op: "window.hide", args: {} },
  { name: "focus", call: (api) => api.focusWindow(), op: "window.setFocus", args: {} },
  { name: "unminimize", call: (api) => api.unminimizeWindow(), op: "window.unminimize", args: {} },
  { name: "toggle maximize", call: (api) => api.toggleMaximizeWindow(), op: "window.toggleMaximize", args: {} },
  { name: "start dragging", call: (api) => api.startWindowDragging(), op: "window.startDragging", args: {} },
  { name: "always on top off", call: (api) => api.setWindowAlwaysOnTop(false), op: "window.setAlwaysOnTop", args: { value: false } },
  {
    name: "physical position, negative on a left monitor",
    call: (api) => api.setWindowPosition({ x: -1900, y: 40 }, "physical"),
    op: "window.setPosition",
    args: { x: -1900, y: 40, logical: false },
  },
  {
    name: "logical size",
    call: (api) => api.setWindowSize({ width: 320.5, height: 480 }, "logical"),
    op: "window.setSize",
    args: { width: 320.5, height: 480, logical: true },
  },
  {
    name: "input region",
    call: (api) => api.setWindowInputRegion([{ x: 8, y: 12.5, width: 40, height: 4 }]),
    op: "window.setInputRegion",
    args: { rects: [{ x: 8, y: 12.5, width: 40, height: 4 }] },
  },
  { name: "the whole window's input back", call: (api) => api.setWindowInputRegion(null), op: "window.setInputRegion", args: { rects: null } },
  { name: "list windows", call: (api) => api.listWindows(), op: "window.list", args: {} },
  { name: "primary monitor", call: (api) => api.primaryMonitor(), op: "monitor.primary", args: {} },
  { name: "current monitor", call: (api) => api.currentMonitor(), op: "monitor.current", args: {} },
  { name: "available monitors", call: (api) => api.availableMonitors(), op: "monitor.available", args: {} },
  { name: "monitor at a point", call: (api) => api.monitorFromPoint({ x: 2000, y: 10 }), op: "monitor.fromPoint", args: { x: 2000, y: 10 } },
  { name: "cursor", call: (api) => api.cursorPosition(), op: "cursor.position", args: {} },
  { name: "open dialog without options", call: (api) => api.openFileDialog(), op: "dialog.open", args: { filters: [] } },
  {
    name: "open dialog, several files",
    call: (api) => api.openFileDialog({ filters: [png], multiple: true, title: "Choose images" }),
    op: "dialog.open",
    args: { filters: [png], multiple: true, title: "Choose images" },
  },
  { name: "open dialog, a folder", call: (api) => api.openFileDialog({ directory: true }), op: "dialog.open", args: { filters: [], directory: true } },
  {
    name: "save dialog",
    call: (api) => api.saveFileDialog({ defaultPath: "figure.glb", filters: [{ name: "Model", extensions: ["glb"] }] }),
    op: "dialog.save",
    args: { defaultPath: "figure.glb", filters: [{ name: "Model", extensions: ["glb"] }] },
  },
  { name: "save dialog without options", call: (api) => api.saveFileDialog(), op: "dialog.save", args: { filters: [] } },
  {
    name: "open an address",
    call: (api) => api.openUrl("https://example.com/a?b=1&c=ä"),
    op: "opener.openUrl",
    args: { url: "https://example.com/a?b=1&c=ä" },
  },
  { name: "app version", call: (api) => api.appVersion(), op: "app.version", args: {} },
];

function browserSetup(respond: () => Promise<Response>) {
  const fetch = vi.fn<BrowserBridgeDeps["fetch"]>(respond);
  const bridge = createBrowserBridge(config, {
    fetch,
    openEventStream: () => ({ addEventListener: (type, listener) => type === "open" && listener(new Event("open")) }),
  });
  return { api: createFrameworkApi(bridge.framework), fetch };
}

function desktopSetup() {
  const posted: unknown[] = [];
  let deliver: (message: unknown) => void = () => {};
  const bridge = createDesktopBridge({
    handler: { postMessage: (message) => posted.push(message) },
    readLabel: () => "pet",
    installDeliver: (fn) => {
      deliver = fn;
    },
  });
  return { api: createFrameworkApi(bridge.framework), posted, deliver: (message: unknown) => deliver(message) };
}

const reply = (body: unknown, status = 200) => () => Promise.resolve(new Response(JSON.stringify(body), { status }));

describe("framework operations on the wire", () => {
  it.each(wireCases)("browser: $name", async ({ call, op, args }) => {
    const { api, fetch } = browserSetup(reply({ ok: true, result: null }));
    await call(api);
    expect(fetch).toHaveBeenCalledTimes(1);
    const [url, init] = fetch.mock.calls[0] ?? [];
    expect(url).toBe("/ipc/framework");
    expect(init?.method).toBe("POST");
    expect(init?.headers).toEqual({ "Content-Type": "application/json", "X-Lumora-Token": "t0k" });
    expect(JSON.parse(String(init?.body))).toStrictEqual({ op, window: "pet", args });
  });

  it.each(wireCases)("desktop: $name", async ({ call, op, args }) => {
    const { api, posted, deliver } = desktopSetup();
    const pending = call(api);
    expect(posted).toStrictEqual([{ id: 1, framework: op, args }]);
    deliver({ kind: "reply", id: 1, ok: true, result: null });
    await pending;
  });

  it("desktop: framework calls and commands share one id sequence and are matched by id", async () => {
    const posted: unknown[] = [];
    let deliver: (message: unknown) => void = () => {};
    const bridge = createDesktopBridge({
      handler: { postMessage: (message) => posted.push(message) },
      readLabel: () => "main",
      installDeliver: (fn) => {
        deliver = fn;
      },
    });
    const api = createFrameworkApi(bridge.framework);
    const version = api.appVersion();
    const settings = bridge.invoke("load_app_settings", {});
    expect(posted).toStrictEqual([
      { id: 1, framework: "app.version", args: {} },
      { id: 2, command: "load_app_settings", args: {} },
    ]);
    deliver({ kind: "reply", id: 2, ok: true, result: { theme: "dark" } });
    deliver({ kind: "reply", id: 1, ok: true, result: "0.1.5" });
    await expect(version).resolves.toBe("0.1.5");
    await expect(settings).resolves.toEqual({ theme: "dark" });
  });
});

describe("framework results and errors", () => {
  const monitor = { position: { x: -1920, y: 0 }, size: { width: 1920, height: 1080 }, workArea: { position: { x: -1920, y: 0 }, size: { width: 1920, height: 1040 } }, scaleFactor: 1.25 };
  const results: { name: string; call: (api: FrameworkApi) => Promise<unknown>; result: unknown; expected: unknown }[] = [
    {
      name: "window state",
      call: (api) => api.windowState(),
      result: { label: "pet", position: { x: 5, y: -3 }, size: { width: 300, height: 400 }, scaleFactor: 2, visible: true, minimized: false, maximized: false, focused: true, alwaysOnTop: true },
      expected: { label: "pet", position: { x: 5, y: -3 }, size: { width: 300, height: 400 }, scaleFactor: 2, visible: true, minimized: false, maximized: false, focused: true, alwaysOnTop: true },
    },
    { name: "window labels", call: (api) => api.listWindows(), result: ["main", "pet"], expected: ["main", "pet"] },
    { name: "a monitor", call: (api) => api.monitorFromPoint({ x: -5, y: 5 }), result: monitor, expected: monitor },
    { name: "no monitor at the point", call: (api) => api.monitorFromPoint({ x: 99999, y: 0 }), result: null, expected: null },
    { name: "no monitor without a result key", call: (api) => api.currentMonitor(), result: undefined, expected: null },
    { name: "several chosen files", call: (api) => api.openFileDialog({ multiple: true }), result: ["/a.png", "/b c.png"], expected: ["/a.png", "/b c.png"] },
    { name: "cancelled dialog", call: (api) => api.saveFileDialog(), result: null, expected: null },
    { name: "version", call: (api) => api.appVersion(), result: "0.1.5", expected: "0.1.5" },
    { name: "an action drops whatever the shell returns", call: (api) => api.showWindow(), result: { ignored: true }, expected: undefined },
  ];

  it.each(results)("browser passes through $name", async ({ call, result, expected }) => {
    const { api } = browserSetup(reply({ ok: true, result }));
    await expect(call(api)).resolves.toEqual(expected);
  });

  it.each(results)("desktop passes through $name", async ({ call, result, expected }) => {
    const { api, deliver } = desktopSetup();
    const pending = call(api);
    deliver({ kind: "reply", id: 1, ok: true, result });
    await expect(pending).resolves.toEqual(expected);
  });

  const browserFailures: { name: string; respond: () => Promise<Response>; error: string }[] = [
    { name: "refused scheme", respond: reply({ ok: false, error: "Scheme not allowed: file" }), error: "Scheme not allowed: file" },
    { name: "refused operation status", respond: () => Promise.resolve(new Response("operation not permitted", { status: 403 })), error: "operation not permitted" },
    { name: "empty error status", respond: () => Promise.resolve(new Response("", { status: 500 })), error: "HTTP 500 for opener.openUrl" },
    { name: "malformed reply", respond: reply({ ok: "yes" }), error: "Malformed reply from the native shell for opener.openUrl" },
  ];
  it.each(browserFailures)("browser rejects with the text on $name", async ({ respond, error }) => {
    const { api } = browserSetup(respond);
    await expect(api.openUrl("file:///etc/passwd")).rejects.toBe(error);
  });

  it("desktop rejects with the shell's text or names the operation of a malformed reply", async () => {
    const { api, deliver } = desktopSetup();
    const refused = api.openUrl("javascript:alert(1)");
    const malformed = api.windowState();
    deliver({ kind: "reply", id: 1, ok: false, error: "Scheme not allowed: javascript" });
    deliver({ kind: "reply", id: 2, ok: false });
    await expect(refused).rejects.toBe("Scheme not allowed: javascript");
    await expect(malformed).rejects.toBe("Malformed reply from the native shell for window.state");
  });
});

describe("framework operations without a native bridge", () => {
  it.each(wireCases)("$name rejects with the fixed text", async ({ call }) => {
    await expect(call(framework)).rejects.toBe(NO_BRIDGE_ERROR);
  });
});
