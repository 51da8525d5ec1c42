// @vitest-environment jsdom
import { cleanup, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { App } from "./App";
import type { Detection } from "./windowDetection";

afterEach(cleanup);

// The display root is its own chunk with the 3D libraries; its first import takes a while.
const LAZY_CHUNK = { timeout: 15000 };

describe("App start-up", () => {
  it("mounts the control panel for the panel window", async () => {
    render(<App detect={() => ({ kind: "panel", diagnostic: "d" })} />);
    expect((await screen.findByTestId("control-panel")).textContent).toContain("Lumora3D");
  });

  it("loads the display root for the display window", async () => {
    render(<App detect={() => ({ kind: "display", diagnostic: "d" })} />);
    expect(await screen.findByTestId("display-root", {}, LAZY_CHUNK)).toBeTruthy();
    expect(screen.queryByTestId("control-panel")).toBeNull();
    expect(screen.queryByText("TESSO 正在加载控制面板...")).toBeNull();
  });

  it("logs a label failure and still shows the display", async () => {
    const consoleError = vi.spyOn(console, "error").mockImplementation(() => {});
    const failure = new Error("no label");
    const detection: Detection = { kind: "display", diagnostic: "d", labelError: failure };
    render(<App detect={() => detection} />);
    expect(await screen.findByTestId("display-root", {}, LAZY_CHUNK)).toBeTruthy();
    expect(consoleError).toHaveBeenCalledWith("[TESSO Desktop] Failed to detect window label", failure);
    consoleError.mockRestore();
  });
});
