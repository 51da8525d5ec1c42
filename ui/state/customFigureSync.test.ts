import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { CustomFigureRecord } from "../catalogue";

// The window's sight as the tests set it; `sightChanges` tells the sync's listener.
let inSight = true;
const sightListeners = new Set<(inSight: boolean) => void>();
function sightChanges(now: boolean): void {
  inSight = now;
  for (const listener of sightListeners) listener(now);
}

vi.mock("../platform", () => ({
  invoke: vi.fn(),
  listen: vi.fn(),
  windowInSight: () => inSight,
  followWindowSight: (listener: (inSight: boolean) => void) => {
    sightListeners.add(listener);
    return () => sightListeners.delete(listener);
  },
}));

// Each test gets fresh modules: the event subscription is made once per document.
let sync: typeof import("./customFigureSync");
let figureStore: typeof import("./customFigureStore");
let catalogueModule: typeof import("../catalogue");
let invokeMock: ReturnType<typeof vi.mocked<typeof import("../platform").invoke>>;
let listenMock: ReturnType<typeof vi.mocked<typeof import("../platform").listen>>;
let stop: () => void = () => {};

function record(id: string, updatedAt = "2026-05-01T08:30:00.250Z", thumbnailFile: string | null = null): CustomFigureRecord {
  return {
    schemaVersion: 1,
    id,
    name: id,
    description: "",
    sourceFileName: "model.glb",
    bytes: 10,
    sha256: "b".repeat(64),
    importedAt: "2026-05-01T08:30:00.250Z",
    updatedAt,
    displayConfig: {},
    thumbnailFile,
  };
}

const A = "user-aaaaaaaa-aaaa-4aaa-8aaa-aaaaaaaaaaaa";
const B = "user-bbbbbbbb-bbbb-4bbb-8bbb-bbbbbbbbbbbb";

/** The core's custom figure list, changed by the tests. */
let coreList: CustomFigureRecord[] | Error = [];

beforeEach(async () => {
  vi.resetModules();
  vi.useFakeTimers();
  sync = await import("./customFigureSync");
  figureStore = await import("./customFigureStore");
  catalogueModule = await import("../catalogue");
  const platform = await import("../platform");
  invokeMock = vi.mocked(platform.invoke);
  listenMock = vi.mocked(platform.listen);
  // Module mocks outlive the module reset; only their recorded calls need clearing.
  invokeMock.mockReset();
  listenMock.mockReset();
  coreList = [];
  inSight = true;
  invokeMock.mockImplementation(() => (coreList instanceof Error ? Promise.reject(coreList.message) : Promise.resolve(coreList)));
  listenMock.mockResolvedValue(() => {});
});

afterEach(() => {
  stop();
  vi.useRealTimers();
  vi.restoreAllMocks();
});

const state = () => figureStore.useCustomFigureStore.getState();

describe("custom figure list store", () => {
  it("hands a loaded list to the catalogue", async () => {
    coreList = [record(A), record(B)];
    const loading = state().load();
    expect(state().status).toBe("loading");
    await loading;
    expect(state()).toMatchObject({ status: "ready", error: null });
    expect(state().figures.map((figure) => figure.id)).toEqual([A, B]);
    expect(catalogueModule.catalogue.allDisplayFigures().slice(31).map((figure) => figure.id)).toEqual([A, B]);
    expect(invokeMock).toHaveBeenCalledWith("list_custom_figures");
  });

  it("empties the list and the catalogue's custom part when loading fails", async () => {
    coreList = [record(A)];
    await state().load();
    coreList = new Error("Permission denied");
    await state().refresh();
    expect(state()).toMatchObject({ figures: [], status: "error", error: "Permission denied" });
    expect(catalogueModule.catalogue.isKnownFigure(A)).toBe(false);
  });
});

describe("custom figure list sync", () => {
  it.each([
    ["a new figure", () => [record(A), record(B)], true],
    ["an edited figure", () => [record(A, "2026-06-01T00:00:00.000Z")], true],
    ["a new thumbnail", () => [record(A, undefined, "thumbnail.png")], true],
    ["the same list read again", () => [record(A)], false],
  ])("a quiet refresh adopts %s only when the signature changes", async (_case, next, adopted) => {
    coreList = [record(A)];
    await state().load();
    const held = state().figures;
    coreList = next();
    await sync.quietlyRefreshCustomFigures();
    expect(state().figures !== held).toBe(adopted);
  });

  it("refreshes on the change event and every two seconds", async () => {
    const started = sync.startCustomFigureSync();
    stop = started.stop;
    await started.ready;
    expect(listenMock).toHaveBeenCalledWith("custom-figures-changed", expect.any(Function));

    coreList = [record(A)];
    const onChange = listenMock.mock.calls[0]![1];
    onChange({ event: "custom-figures-changed", payload: null });
    await vi.advanceTimersByTimeAsync(0);
    expect(state().figures.map((figure) => figure.id)).toEqual([A]);

    coreList = [record(A), record(B)];
    await vi.advanceTimersByTimeAsync(1999);
    expect(state().figures).toHaveLength(1);
    await vi.advanceTimersByTimeAsync(1);
    expect(state().figures).toHaveLength(2);
  });

  it("rests the poll while the window is out of sight and reads the list at once when it returns", async () => {
    inSight = false;
    const started = sync.startCustomFigureSync();
    stop = started.stop;
    await started.ready;
    invokeMock.mockClear();
    coreList = [record(A)];
    await vi.advanceTimersByTimeAsync(10_000);
    expect(invokeMock).not.toHaveBeenCalled();

    sightChanges(true);
    await vi.advanceTimersByTimeAsync(0);
    expect(state().figures.map((figure) => figure.id)).toEqual([A]);
    coreList = [record(A), record(B)];
    await vi.advanceTimersByTimeAsync(2000);
    expect(state().figures).toHaveLength(2);

    sightChanges(false);
    invokeMock.mockClear();
    await vi.advanceTimersByTimeAsync(10_000);
    expect(invokeMock).not.toHaveBeenCalled();
  });

  it("ignores failed quiet refreshes", async () => {
    coreList = [record(A)];
    await state().load();
    coreList = new Error("gone");
    await sync.quietlyRefreshCustomFigures();
    expect(state()).toMatchObject({ status: "ready", error: null });
    expect(state().figures).toHaveLength(1);
  });

  it("warns when the event cannot be subscribed, is ready anyway, and a later start tries again", async () => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    listenMock.mockRejectedValueOnce("Native bridge is not available");
    const first = sync.startCustomFigureSync();
    await first.ready;
    first.stop();
    expect(warn).toHaveBeenCalledWith("[TESSO Desktop] Custom figure catalog event listener unavailable");

    const second = sync.startCustomFigureSync();
    stop = second.stop;
    await second.ready;
    const third = sync.startCustomFigureSync();
    third.stop();
    await third.ready;
    expect(listenMock).toHaveBeenCalledTimes(2);
  });
});
