import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { onWindowMoved as startListening, type WindowMovedListener } from "./windowMotion";
import { listen, type EventHandler } from "../../platform";

vi.mock("../../platform", () => ({ listen: vi.fn() }));

const listenMock = vi.mocked(listen);
const handlers = new Set<EventHandler<unknown>>();
const windowAt = (x: number, y: number) => {
  for (const handler of [...handlers]) handler({ event: "display-window-moved", payload: { x, y } });
};
let stops: (() => void)[] = [];
const onWindowMoved = (listener: WindowMovedListener) => {
  const stop = startListening(listener);
  stops.push(stop);
  return stop;
};
const subscribed = () => vi.waitFor(() => expect(handlers.size).toBe(1));

beforeEach(() => {
  handlers.clear();
  listenMock.mockReset();
  listenMock.mockImplementation((_event, handler) => {
    const entry = handler as EventHandler<unknown>;
    handlers.add(entry);
    return Promise.resolve(() => void handlers.delete(entry));
  });
});
afterEach(() => {
  for (const stop of stops) stop();
  stops = [];
});

describe("onWindowMoved", () => {
  it("gives each listener the steps between reported positions, the first report setting the start", async () => {
    const steps: number[][] = [];
    const other: number[][] = [];
    const stop = onWindowMoved((dx, dy) => steps.push([dx, dy]));
    const stopOther = onWindowMoved((dx, dy) => other.push([dx, dy]));
    await subscribed();
    windowAt(1600, 700);
    windowAt(1580, 705);
    windowAt(1580, 705);
    windowAt(1500.5, 690);
    expect(steps).toEqual([
      [-20, 5],
      [-79.5, -15],
    ]);
    expect(other).toEqual(steps);

    stop();
    windowAt(1510.5, 690);
    expect(steps).toHaveLength(2);
    expect(other.at(-1)).toEqual([10, 0]);
    stopOther();
    await vi.waitFor(() => expect(handlers.size).toBe(0));
  });

  it("starts afresh after nobody listened, so the place it was left at is no step", async () => {
    const stop = onWindowMoved(() => {});
    await subscribed();
    windowAt(100, 100);
    stop();

    const steps: number[][] = [];
    onWindowMoved((dx, dy) => steps.push([dx, dy]));
    await subscribed();
    windowAt(900, 400);
    windowAt(905, 400);
    expect(steps).toEqual([[5, 0]]);
    expect(listenMock).toHaveBeenCalledTimes(2);
  });

  it("ignores a report without a position", async () => {
    const steps: number[][] = [];
    onWindowMoved((dx, dy) => steps.push([dx, dy]));
    await subscribed();
    windowAt(10, 10);
    for (const handler of handlers) handler({ event: "display-window-moved", payload: { x: null, y: 3 } });
    windowAt(12, 10);
    expect(steps).toEqual([[2, 0]]);
  });
});
