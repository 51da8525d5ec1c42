import { describe, expect, it, vi } from "vitest";
import { Channel } from "./channel";
import { createDesktopBridge } from "./desktopBridge";

function setup(label: unknown = "pet") {
  const posted: unknown[] = [];
  let deliver: (message: unknown) => void = () => {};
  const bridge = createDesktopBridge({
    handler: { postMessage: (message) => posted.push(message) },
    readLabel: () => label,
    installDeliver: (fn) => {
      deliver = fn;
    },
  });
  return { bridge, posted, deliver: (message: unknown) => deliver(message) };
}

describe("desktop bridge", () => {
  it("posts {id, command, args} with channels as ids and matches replies by id", async () => {
    const { bridge, posted, deliver } = setup();
    const channel = new Channel<unknown>();
    const first = bridge.invoke("download_model_asset", { petId: "x", onProgress: channel });
    const second = bridge.invoke("get_local_model_path", { petId: "x" });

    expect(posted).toEqual([
      { id: 1, command: "download_model_asset", args: { petId: "x", onProgress: { channelId: channel.id } } },
      { id: 2, command: "get_local_model_path", args: { petId: "x" } },
    ]);

    // Replies may come back out of order: downloads run in the background.
    deliver({ kind: "reply", id: 2, ok: false, error: "Invalid pet id" });
    deliver({ kind: "reply", id: 1, ok: true, result: "/data/models/x/model.glb" });
    await expect(second).rejects.toBe("Invalid pet id");
    await expect(first).resolves.toBe("/data/models/x/model.glb");
  });

  it("rejects a reply of the wrong shape", async () => {
    const { bridge, deliver } = setup();
    const call = bridge.invoke("exit_app", {});
    deliver({ kind: "reply", id: 1, ok: "yes" });
    await expect(call).rejects.toBe("Malformed reply from the native shell for exit_app");
  });

  it("rejects when the message handler throws", async () => {
    const bridge = createDesktopBridge({
      handler: {
        postMessage: () => {
          throw new Error("handler gone");
        },
      },
      readLabel: () => "main",
      installDeliver: () => {},
    });
    await expect(bridge.invoke("cmd", {})).rejects.toBe("handler gone");
  });

  it("delivers events and channel messages", async () => {
    const { bridge, deliver } = setup();
    const handler = vi.fn();
    await bridge.listen("custom-figures-changed", handler);
    const got: unknown[] = [];
    const channel = new Channel<unknown>((m) => got.push(m));

    deliver({ kind: "event", event: "custom-figures-changed", payload: null });
    deliver({ kind: "channel", channelId: channel.id, message: { percent: 40 } });

    expect(handler).toHaveBeenCalledWith({ event: "custom-figures-changed", payload: null });
    expect(got).toEqual([{ percent: 40 }]);
  });

  it("reads the window label and fails without one", () => {
    expect(setup("main").bridge.windowLabel()).toBe("main");
    for (const missing of [null, "", 7]) {
      expect(() => setup(missing).bridge.windowLabel()).toThrow("The desktop shell gave no window label");
    }
  });

  it("converts file paths to asset-scheme addresses", () => {
    expect(setup().bridge.convertFileSrc("/home/u/a b#1.glb")).toBe("asset://localhost/%2Fhome%2Fu%2Fa%20b%231.glb");
  });
});
