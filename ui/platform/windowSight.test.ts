// @vitest-environment jsdom
// The window's sight follows both the page's own visibility and what the shell says of its window.
import { beforeEach, describe, expect, it, vi } from "vitest";
import type { EventHandler } from "./types";

let shellHandler: EventHandler<unknown> | undefined;
vi.mock("./activeBridge", () => ({
  activeBridge: () => ({
    listen: (event: string, handler: EventHandler<unknown>) => {
      if (event === "window-visibility-changed") shellHandler = handler;
      return Promise.resolve(() => {});
    },
  }),
}));

let pageHidden = false;
Object.defineProperty(document, "visibilityState", { get: () => (pageHidden ? "hidden" : "visible") });

describe("window sight", () => {
  beforeEach(() => {
    vi.resetModules();
    shellHandler = undefined;
    pageHidden = false;
  });

  it("is lost when the shell hides the window or the page is hidden, and told to followers", async () => {
    const { followWindowSight, windowInSight } = await import("./windowSight");
    const seen: boolean[] = [];
    followWindowSight((inSight) => seen.push(inSight));
    expect(windowInSight()).toBe(true);

    shellHandler!({ event: "window-visibility-changed", payload: { visible: false } });
    expect(windowInSight()).toBe(false);
    shellHandler!({ event: "window-visibility-changed", payload: { visible: true } });
    pageHidden = true;
    document.dispatchEvent(new Event("visibilitychange"));
    expect(windowInSight()).toBe(false);
    pageHidden = false;
    document.dispatchEvent(new Event("visibilitychange"));
    expect(seen).toEqual([false, true, false, true]);
  });

  it("ignores a malformed message from the shell", async () => {
    const { windowInSight } = await import("./windowSight");
    windowInSight();
    shellHandler!({ event: "window-visibility-changed", payload: null });
    shellHandler!({ event: "window-visibility-changed", payload: { visible: "no" } });
    expect(windowInSight()).toBe(true);
  });
});
