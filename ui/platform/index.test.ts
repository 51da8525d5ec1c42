// Runs without a DOM: the document has neither shell's bridge, as on the Vite dev server.
import { describe, expect, it } from "vitest";
import { convertFileSrc, currentWindowLabel, hasNativeBridge, invoke, listen, NO_BRIDGE_ERROR } from "./index";

describe("platform API without a native bridge", () => {
  it("reports no bridge and refuses calls with the fixed text", async () => {
    expect(hasNativeBridge()).toBe(false);
    await expect(invoke("load_app_settings")).rejects.toBe("Native bridge is not available");
    await expect(listen("custom-figures-changed", () => {})).rejects.toBe(NO_BRIDGE_ERROR);
    expect(() => currentWindowLabel()).toThrow(NO_BRIDGE_ERROR);
  });

  it("still builds the standard asset address", () => {
    expect(convertFileSrc("C:\\m\\a.glb")).toBe("http://asset.localhost/C%3A%5Cm%5Ca.glb");
  });
});
