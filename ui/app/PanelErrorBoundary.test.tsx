// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi, type MockInstance } from "vitest";
import { PanelErrorBoundary } from "./PanelErrorBoundary";

function Throws({ value }: { value: unknown }): never {
  throw value;
}

describe("PanelErrorBoundary", () => {
  let consoleError: MockInstance<typeof console.error>;
  beforeEach(() => {
    consoleError = vi.spyOn(console, "error").mockImplementation(() => {});
  });
  afterEach(() => {
    cleanup();
    consoleError.mockRestore();
  });

  it("renders the panel while it works", () => {
    render(
      <PanelErrorBoundary>
        <p>panel</p>
      </PanelErrorBoundary>,
    );
    expect(screen.getByText("panel")).toBeTruthy();
  });

  it("shows the failure screen, logs it and reloads on request", () => {
    const onReload = vi.fn();
    render(
      <PanelErrorBoundary onReload={onReload}>
        <Throws value={new Error("catalog missing")} />
      </PanelErrorBoundary>,
    );
    for (const text of ["😿", "出错了", "控制面板加载失败，请尝试重启应用。", "catalog missing"]) {
      expect(screen.getByText(text)).toBeTruthy();
    }
    expect(screen.getByRole("heading").textContent).toBe("出错了");
    expect(consoleError.mock.calls.some((call) => call[0] === "[TESSO Desktop] Main window error")).toBe(true);

    fireEvent.click(screen.getByRole("button", { name: "重新加载" }));
    expect(onReload).toHaveBeenCalledTimes(1);
  });

  it.each([
    ["an error without a message", new Error("")],
    ["a thrown object", { code: 7 }],
  ])("shows 未知错误 for %s", (_name, value) => {
    render(
      <PanelErrorBoundary onReload={() => {}}>
        <Throws value={value} />
      </PanelErrorBoundary>,
    );
    expect(screen.getByText("未知错误")).toBeTruthy();
  });
});
