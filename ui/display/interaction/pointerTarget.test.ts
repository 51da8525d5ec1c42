// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { usePointerTarget, wantPointer } from "./pointerTarget";
import { invoke, listen, type EventHandler } from "../../platform";
import { logger } from "../../shared/logger";
import { useSettingsStore } from "../../state";
import { initialSettingsState } from "../../state/settingsStore";

vi.mock("../../platform", () => ({ invoke: vi.fn(), listen: vi.fn() }));

const invokeMock = vi.mocked(invoke);
const listenMock = vi.mocked(listen);
const handlers = new Set<EventHandler<unknown>>();

/** The core telling the document where the pointer is. */
const coreReports = (payload: unknown) => {
  for (const handler of [...handlers]) handler({ event: "pointer-moved", payload });
};
const follows = () => invokeMock.mock.calls.filter(([command]) => command === "follow_pointer").map(([, args]) => args);
const pointer = () => usePointerTarget.getState().pointer;
const settle = () => vi.waitFor(() => expect(listenMock).toHaveBeenCalled()).then(() => new Promise((r) => setTimeout(r)));
const moveOverWindow = (x: number, y: number) => window.dispatchEvent(new MouseEvent("pointermove", { clientX: x, clientY: y }));

/** The shell answers `follow_pointer {on:true}` with `reply`. */
function shellAnswers(reply: unknown) {
  invokeMock.mockImplementation((_command, args) =>
    (args as { on?: boolean }).on ? Promise.resolve(reply) : Promise.resolve(null),
  );
}

let releases: (() => void)[] = [];
const hold = () => {
  const release = wantPointer();
  releases.push(release);
  return release;
};

beforeEach(() => {
  handlers.clear();
  invokeMock.mockReset();
  listenMock.mockReset();
  listenMock.mockImplementation((_event, handler) => {
    const entry = handler as EventHandler<unknown>;
    handlers.add(entry);
    return Promise.resolve(() => void handlers.delete(entry));
  });
  useSettingsStore.setState({ ...initialSettingsState(), _saveSettings: vi.fn() });
  usePointerTarget.setState({ pointer: null });
  vi.spyOn(logger, "warn").mockImplementation(() => {});
});
afterEach(() => {
  for (const release of releases) release();
  releases = [];
  vi.restoreAllMocks();
});

describe("the pointer target", () => {
  it("follows the core's reports while one demand of two is held, and stops when the last is let go", async () => {
    shellAnswers({ global: true });
    const first = hold();
    const second = hold();
    await settle();
    expect(follows()).toEqual([{ on: true }]);
    coreReports({ x: -40, y: 120.5 });
    expect(pointer()).toEqual({ x: -40, y: 120.5 });

    first();
    first();
    coreReports({ x: 300, y: 10 });
    expect(pointer()).toEqual({ x: 300, y: 10 });
    expect(follows()).toEqual([{ on: true }]);

    second();
    await vi.waitFor(() => expect(follows()).toEqual([{ on: true }, { on: false }]));
    expect(pointer()).toBeNull();
    coreReports({ x: 5, y: 5 });
    expect(pointer()).toBeNull();
    expect(handlers.size).toBe(0);
  });

  it("asks nothing while the setting is off, and stops and starts again as it changes", async () => {
    shellAnswers({ global: true });
    useSettingsStore.setState({ eyesFollowPointer: false });
    hold();
    await new Promise((r) => setTimeout(r));
    expect(follows()).toEqual([]);

    useSettingsStore.setState({ eyesFollowPointer: true });
    await settle();
    coreReports({ x: 1, y: 2 });
    expect(pointer()).toEqual({ x: 1, y: 2 });

    useSettingsStore.setState({ eyesFollowPointer: false });
    await vi.waitFor(() => expect(follows()).toEqual([{ on: true }, { on: false }]));
    expect(pointer()).toBeNull();
    coreReports({ x: 3, y: 4 });
    expect(pointer()).toBeNull();
  });

  it.each([
    ["the shell has no global pointer", () => shellAnswers({ global: false })],
    ["the shell refuses the command", () => invokeMock.mockRejectedValue(new Error("Unknown command: follow_pointer"))],
  ])("uses the window's own pointer events when %s", async (_case, answer) => {
    answer();
    const release = hold();
    await settle();
    expect(handlers.size).toBe(0);
    moveOverWindow(80, 150);
    expect(pointer()).toEqual({ x: 80, y: 150 });
    window.dispatchEvent(new MouseEvent("pointerout", { relatedTarget: null }));
    expect(pointer()).toBeNull();

    release();
    moveOverWindow(10, 10);
    expect(pointer()).toBeNull();
  });

  it("stops a follow let go before the shell answered, and never feeds it", async () => {
    let answer: (reply: unknown) => void = () => {};
    invokeMock.mockImplementation((_command, args) =>
      (args as { on?: boolean }).on ? new Promise((resolve) => (answer = resolve)) : Promise.resolve(null),
    );
    const release = hold();
    await vi.waitFor(() => expect(follows()).toHaveLength(1));
    release();
    answer({ global: false });
    await new Promise((r) => setTimeout(r));
    expect(follows()).toEqual([{ on: true }, { on: false }]);
    moveOverWindow(20, 30);
    coreReports({ x: 20, y: 30 });
    expect(pointer()).toBeNull();
    expect(handlers.size).toBe(0);
  });

  it("tells the shell of quick demands in their order, so it is not left following for nobody", async () => {
    shellAnswers({ global: true });
    hold()();
    const again = hold();
    await settle();
    again();
    hold()();
    await vi.waitFor(() => expect(handlers.size).toBe(0));
    await new Promise((r) => setTimeout(r));
    const asks = follows().map((args) => (args as { on: boolean }).on);
    expect(asks.at(-1)).toBe(false);
    // Each start the shell hears is stopped before the next.
    expect(asks.join()).toMatch(/^true,false(,true,false)*$/);
  });

  it("ignores a report without a point", async () => {
    shellAnswers({ global: true });
    hold();
    await settle();
    coreReports({ x: 1, y: 2 });
    coreReports({ x: "left", y: 2 });
    coreReports(null);
    expect(pointer()).toEqual({ x: 1, y: 2 });
  });
});
