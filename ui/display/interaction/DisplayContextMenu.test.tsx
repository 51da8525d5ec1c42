// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

const { invoke } = vi.hoisted(() => ({ invoke: vi.fn((_command: string) => Promise.resolve(null)) }));
vi.mock("../../platform", () => ({ invoke }));

import { DisplayContextMenu } from "./DisplayContextMenu";

const hideWindow = vi.fn(() => Promise.resolve());

/** Right-clicks at (x, y) and says whether the web view's own menu was suppressed. */
function rightClick(x: number, y: number): boolean {
  return !fireEvent.contextMenu(document.body, { clientX: x, clientY: y });
}

beforeEach(() => {
  invoke.mockClear();
  hideWindow.mockClear();
  window.innerWidth = 264;
  window.innerHeight = 330;
});
afterEach(cleanup);

describe("DisplayContextMenu", () => {
  it("opens in place of the web view's menu, kept inside the window, with its three items", () => {
    render(<DisplayContextMenu language="zh" displayWindow={{ hideWindow }} />);
    expect(screen.queryByRole("menu")).toBeNull();
    expect(rightClick(244, 300)).toBe(true);
    const menu = screen.getByRole("menu");
    expect([menu.style.left, menu.style.top]).toEqual(["104px", "218px"]);
    expect(screen.getAllByRole("menuitem").map((item) => item.textContent)).toEqual(["打开控制面板", "隐藏模型窗口", "取消"]);
  });

  it.each([
    ["打开控制面板", () => expect(invoke).toHaveBeenCalledWith("show_main_window")],
    ["隐藏模型窗口", () => expect(hideWindow).toHaveBeenCalledTimes(1)],
    ["取消", () => expect(invoke.mock.calls.length + hideWindow.mock.calls.length).toBe(0)],
  ])("%s does its part and closes the menu", (name, check) => {
    render(<DisplayContextMenu language="zh" displayWindow={{ hideWindow }} />);
    rightClick(10, 10);
    fireEvent.click(screen.getByRole("menuitem", { name }));
    check();
    expect(screen.queryByRole("menu")).toBeNull();
  });

  it("closes on a click anywhere in the page", () => {
    render(<DisplayContextMenu language="en" displayWindow={{ hideWindow }} />);
    rightClick(10, 10);
    expect(screen.getByRole("menuitem", { name: "Hide Figure Window" })).toBeTruthy();
    fireEvent.click(document.body);
    expect(screen.queryByRole("menu")).toBeNull();
  });

  it("logs a failed hide and hides nothing without the window", async () => {
    const consoleError = vi.spyOn(console, "error").mockImplementation(() => {});
    const failing = { hideWindow: vi.fn(() => Promise.reject(new Error("gone"))) };
    const { rerender } = render(<DisplayContextMenu language="zh" displayWindow={failing} />);
    rightClick(10, 10);
    fireEvent.click(screen.getByRole("menuitem", { name: "隐藏模型窗口" }));
    await vi.waitFor(() => expect(consoleError).toHaveBeenCalledWith("[TESSO Desktop] Failed to hide display window", expect.any(Error)));

    rerender(<DisplayContextMenu language="zh" displayWindow={null} />);
    rightClick(10, 10);
    fireEvent.click(screen.getByRole("menuitem", { name: "隐藏模型窗口" }));
    expect(screen.queryByRole("menu")).toBeNull();
    consoleError.mockRestore();
  });
});
