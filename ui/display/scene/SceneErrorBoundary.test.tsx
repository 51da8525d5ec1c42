// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi, type MockInstance } from "vitest";

const { startWindowDragging } = vi.hoisted(() => ({ startWindowDragging: vi.fn(() => Promise.resolve()) }));
vi.mock("../../platform", () => ({ startWindowDragging }));

import { SceneErrorBoundary } from "./SceneErrorBoundary";

let failure: unknown = null;

function Scene() {
  if (failure !== null) throw failure;
  return <p>scene</p>;
}

function renderBoundary(resetKey: string, onRetry = vi.fn()) {
  return render(
    <SceneErrorBoundary resetKey={resetKey} language="zh" onRetry={onRetry}>
      <Scene />
    </SceneErrorBoundary>,
  );
}

describe("SceneErrorBoundary", () => {
  let consoleError: MockInstance<typeof console.error>;
  beforeEach(() => {
    consoleError = vi.spyOn(console, "error").mockImplementation(() => {});
    startWindowDragging.mockClear();
  });
  afterEach(() => {
    cleanup();
    failure = null;
    consoleError.mockRestore();
  });

  it("shows the panel with the reason in place of a failing scene and logs the error itself", () => {
    failure = new Error("Could not load http://asset.localhost:41234/model.glb?token=abc: JSON content not found");
    renderBoundary("a:/a.glb:0");
    for (const text of ["🦦", "手办加载失败", "无法读取手办文件：文件已损坏或不是有效的 GLB 模型。", "重试"]) {
      expect(screen.getByText(text)).toBeTruthy();
    }
    expect(screen.queryByText("scene")).toBeNull();
    expect(consoleError.mock.calls.some((call) => call[0] === "[TESSO Desktop] Figure scene error" && call[1] === failure)).toBe(true);
  });

  // The loader's messages, as the browser shell's addresses make them.
  const address = "http://asset.localhost:41234/%2Fhome%2Fada%2F.local%2Fmodels%2Fmodel.glb?token=5e0c77a1d2";
  const loaderFailures = [
    new Error(`Could not load ${address}: JSON content not found`),
    new Error(`Could not load ${address}: fetch for "${address}" responded with 404: Not Found`),
    new Error(`Could not load ${address}: Failed to fetch`),
    new Error(`Could not load ${address}: undefined`),
    `Could not load ${address}`,
  ];
  it.each(["zh", "en"] as const)("never shows an address or the token (%s)", (language) => {
    for (const thrown of loaderFailures) {
      failure = thrown;
      const { container, unmount } = render(
        <SceneErrorBoundary resetKey="a" language={language} onRetry={vi.fn()}>
          <Scene />
        </SceneErrorBoundary>,
      );
      const shown = container.textContent ?? "";
      expect(shown).toMatch(language === "zh" ? /手办加载失败/ : /Figure failed to load/);
      for (const part of ["://", "localhost", "token", "5e0c77a1d2", "%2F"]) expect(shown).not.toContain(part);
      unmount();
    }
  });

  it.each([
    ["an error without a message", new Error("")],
    ["a thrown object", { code: 7 }],
  ])("shows 未知错误 for %s", (_name, value) => {
    failure = value;
    renderBoundary("a:/a.glb:0");
    expect(screen.getByText("未知错误")).toBeTruthy();
  });

  it("retries on request and shows the scene again once it works", () => {
    failure = new Error("broken");
    const onRetry = vi.fn(() => {
      failure = null;
    });
    renderBoundary("a:/a.glb:0", onRetry);
    fireEvent.click(screen.getByRole("button", { name: "重试" }));
    expect(onRetry).toHaveBeenCalledTimes(1);
    expect(screen.getByText("scene")).toBeTruthy();
  });

  it("clears the error when the reset key changes, and only then", () => {
    failure = new Error("broken");
    const { rerender } = renderBoundary("a:/a.glb:0");
    failure = null;
    rerender(
      <SceneErrorBoundary resetKey="a:/a.glb:0" language="zh" onRetry={vi.fn()}>
        <Scene />
      </SceneErrorBoundary>,
    );
    expect(screen.getByText("手办加载失败")).toBeTruthy();
    rerender(
      <SceneErrorBoundary resetKey="b:/b.glb:0" language="zh" onRetry={vi.fn()}>
        <Scene />
      </SceneErrorBoundary>,
    );
    expect(screen.getByText("scene")).toBeTruthy();
  });

  it("moves the window when the panel is dragged, but not from the button", () => {
    failure = new Error("broken");
    renderBoundary("a:/a.glb:0");
    fireEvent.mouseDown(screen.getByRole("button", { name: "重试" }), { button: 0 });
    fireEvent.mouseDown(screen.getByRole("alert"), { button: 2 });
    expect(startWindowDragging).not.toHaveBeenCalled();
    fireEvent.mouseDown(screen.getByText("手办加载失败"), { button: 0 });
    expect(startWindowDragging).toHaveBeenCalledTimes(1);
  });
});
