import { describe, expect, it, vi } from "vitest";

const { invoke } = vi.hoisted(() => ({ invoke: vi.fn() }));
vi.mock("../../platform", () => ({ invoke }));

import { savedPosition } from "./savedPosition";

describe("savedPosition", () => {
  it.each([
    { reply: [1620, 662], position: { x: 1620, y: 662 } },
    { reply: [-1200, 40], position: { x: -1200, y: 40 } },
    { reply: null, position: null },
    { reply: [1620], position: null },
    { reply: ["1620", "662"], position: null },
    { reply: { x: 1, y: 2 }, position: null },
  ])("reads $reply as $position", async ({ reply, position }) => {
    invoke.mockResolvedValueOnce(reply);
    await expect(savedPosition.load()).resolves.toEqual(position);
    expect(invoke).toHaveBeenLastCalledWith("load_window_position");
  });

  it("hands the position to the core and swallows a failure", async () => {
    invoke.mockRejectedValueOnce("disk full");
    await expect(savedPosition.save({ x: 10, y: 20 })).resolves.toBeUndefined();
    expect(invoke).toHaveBeenLastCalledWith("save_window_position", { x: 10, y: 20 });
  });
});
