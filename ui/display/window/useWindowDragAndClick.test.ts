// @vitest-environment jsdom
import { cleanup, renderHook } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { fakeDisplayWindow, monitor } from "./fakeDisplayWindow";
import { serialTasks } from "./serialTasks";
import { useWindowDragAndClick } from "./useWindowDragAndClick";

afterEach(cleanup);

const mouse = (type: string, x: number, buttons: number) =>
  new MouseEvent(type, { button: 0, buttons, clientX: x, clientY: 100, screenX: x, screenY: 100, bubbles: true });

describe("useWindowDragAndClick", () => {
  it("saves where a drag left the case only after the placement steps queued before it", async () => {
    const desktop = fakeDisplayWindow({ position: { x: 100, y: 100 }, size: { width: 264, height: 330 }, monitors: [monitor(0, 0, 1920, 1080, 1, [0, 0, 1920, 1040], "LEFT")] });
    const queue = serialTasks();
    let finishStep: () => void = () => {};
    // A step on the window's place that is still running, a change of the monitors say.
    queue(() => new Promise<void>((resolve) => (finishStep = resolve)));
    renderHook(() => useWindowDragAndClick(desktop.window, "single", queue));

    window.dispatchEvent(mouse("mousedown", 100, 1));
    window.dispatchEvent(mouse("mousemove", 140, 1));
    window.dispatchEvent(mouse("mouseup", 140, 0));
    await vi.waitFor(() => expect(desktop.window.startWindowDragging).toHaveBeenCalled());
    await new Promise((resolve) => setTimeout(resolve, 0));
    // The save asks which monitor the case stands on; not while the step before it runs.
    expect(desktop.window.availableMonitors).not.toHaveBeenCalled();

    finishStep();
    await vi.waitFor(() => expect(desktop.window.availableMonitors).toHaveBeenCalled());
  });
});
