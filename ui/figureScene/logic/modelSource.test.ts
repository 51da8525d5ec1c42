import { afterEach, describe, expect, it, vi } from "vitest";
import { buildAssetUrl, DESKTOP_ASSET_ORIGIN, isAssetUrl } from "../../platform/assetUrl";
import type { Delivery, FigureSourceKind } from "../../catalogue";
import { figureSourceKind, modelCommandForSource, resolveFigureModelUrl, resolveModelBaseUrl, type ModelPathServices } from "./modelSource";
import { withLoadNonce } from "./modelUrl";
import { ModelUrlCache } from "./modelUrlCache";

const RESOURCE_PATH = "/opt/lumora3d/models/tiny-orbit-moon-napper/model.glb";
const CACHE_PATH = "/home/u/.local/share/com.tesso.desktop-display/models/tesso1/model.glb";
const CUSTOM_PATH = "/home/u/.local/share/com.tesso.desktop-display/custom-models/user-1/model.glb";

function asset(path: string): string {
  return buildAssetUrl(DESKTOP_ASSET_ORIGIN, path);
}

/** A core that answers each command with the given result, or rejects when the result is an Error. */
function fakeCore(answers: Partial<Record<string, unknown>>) {
  const invoke = vi.fn(async (command: string, _args: Record<string, unknown>) => {
    const answer = answers[command];
    if (answer instanceof Error) throw answer;
    return answer ?? null;
  });
  const services: ModelPathServices = { invoke, convertFileSrc: asset };
  return { invoke, services };
}

const deliveries: Record<string, Delivery> = { "tiny-orbit-moon-napper": "bundled", tesso1: "downloadable" };
const deliveryOf = (id: string) => deliveries[id];

afterEach(() => {
  vi.restoreAllMocks();
});

describe("figureSourceKind", () => {
  it.each<[string, FigureSourceKind | undefined, FigureSourceKind]>([
    ["tesso1", "custom", "custom"],
    ["tiny-orbit-moon-napper", undefined, "bundled"],
    ["tesso1", undefined, "downloadable"],
    ["not-in-the-catalogue", undefined, "downloadable"],
  ])("%s with %s → %s", (id, sourceKind, expected) => {
    expect(figureSourceKind({ id, ...(sourceKind ? { sourceKind } : {}) }, deliveryOf)).toBe(expected);
  });

  it("looks the delivery up in the catalogue by default", () => {
    expect(figureSourceKind({ id: "tiny-orbit-moon-napper" })).toBe("bundled");
  });
});

describe("modelCommandForSource", () => {
  it.each([
    ["bundled", "get_bundled_model_path"],
    ["downloadable", "get_local_model_path"],
    ["custom", "get_custom_model_path"],
    ["shared", null],
  ])("%s → %s", (kind, command) => {
    expect(modelCommandForSource(kind)).toBe(command);
  });
});

describe("resolveFigureModelUrl", () => {
  it.each<[string, { id: string; modelPath: string; sourceKind?: FigureSourceKind }, Partial<Record<string, unknown>>, [string, object] | null, string | null]>([
    [
      "bundled: the catalogue's logical path asks the core for the program's file",
      { id: "tiny-orbit-moon-napper", modelPath: "/models/tiny-orbit-moon-napper/model.glb" },
      { get_bundled_model_path: RESOURCE_PATH },
      ["get_bundled_model_path", { petId: "tiny-orbit-moon-napper" }],
      asset(RESOURCE_PATH),
    ],
    [
      "downloadable: the catalogue's logical path asks the core for the cached file",
      { id: "tesso1", modelPath: "/models/tesso1/model.glb", sourceKind: "downloadable" },
      { get_local_model_path: CACHE_PATH },
      ["get_local_model_path", { petId: "tesso1" }],
      asset(CACHE_PATH),
    ],
    [
      "a POSIX path the core gave before is loaded directly",
      { id: "tesso1", modelPath: CACHE_PATH, sourceKind: "downloadable" },
      {},
      null,
      asset(CACHE_PATH),
    ],
    [
      "a Windows path the core gave before is loaded directly",
      { id: "tesso1", modelPath: "C:\\Users\\u\\AppData\\Roaming\\com.tesso.desktop-display\\models\\tesso1\\model.glb" },
      {},
      null,
      asset("C:\\Users\\u\\AppData\\Roaming\\com.tesso.desktop-display\\models\\tesso1\\model.glb"),
    ],
    [
      "custom: always asks the core by id, whatever path is stored",
      { id: "user-1", modelPath: CACHE_PATH, sourceKind: "custom" },
      { get_custom_model_path: CUSTOM_PATH },
      ["get_custom_model_path", { id: "user-1" }],
      asset(CUSTOM_PATH),
    ],
    [
      "a file that is not there gives no address",
      { id: "tesso1", modelPath: "/models/tesso1/model.glb" },
      { get_local_model_path: null },
      ["get_local_model_path", { petId: "tesso1" }],
      null,
    ],
    [
      "a kind without a command gives no address",
      { id: "tesso1", modelPath: "/models/tesso1/model.glb", sourceKind: "shared" as FigureSourceKind },
      {},
      null,
      null,
    ],
  ])("%s", async (_case, figure, answers, expectedCall, expectedUrl) => {
    const { invoke, services } = fakeCore(answers);
    expect(await resolveFigureModelUrl(figure, services, deliveryOf)).toBe(expectedUrl);
    if (expectedCall === null) expect(invoke).not.toHaveBeenCalled();
    else expect(invoke).toHaveBeenCalledExactlyOnceWith(...expectedCall);
  });

  it("a failing lookup is logged and gives no address", async () => {
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    const { services } = fakeCore({ get_custom_model_path: new Error("Custom figure not found") });
    expect(await resolveFigureModelUrl({ id: "user-1", modelPath: "", sourceKind: "custom" }, services)).toBeNull();
    expect(error).toHaveBeenCalledWith("[TESSO Desktop] Failed to load local model", expect.any(Error));
  });

  it("a core path keeps its asset address when the load nonce is added; a document address gets the nonce", async () => {
    const { services } = fakeCore({ get_local_model_path: CACHE_PATH });
    const url = await resolveFigureModelUrl({ id: "tesso1", modelPath: "/models/tesso1/model.glb" }, services, deliveryOf);
    expect(isAssetUrl(withLoadNonce(url!, 7))).toBe(true);
    expect(withLoadNonce(url!, 7)).toBe(asset(CACHE_PATH));
    expect(withLoadNonce("/models/tesso1/model.glb", 7)).toBe("/models/tesso1/model.glb?v=7");
  });
});

describe("resolveModelBaseUrl", () => {
  const BASE_PATH = "/home/u/.local/share/com.tesso.desktop-display/models/tesso3-base/model.glb";

  it("asks the core once and then serves the address from the cache", async () => {
    const { invoke, services } = fakeCore({ get_local_model_path: BASE_PATH });
    const cache = new ModelUrlCache(8, () => {});
    expect(await resolveModelBaseUrl("tesso3-base", cache, services)).toBe(asset(BASE_PATH));
    expect(await resolveModelBaseUrl("tesso3-base", cache, services)).toBe(asset(BASE_PATH));
    expect(invoke).toHaveBeenCalledExactlyOnceWith("get_local_model_path", { petId: "tesso3-base" });
  });

  it.each<[string, unknown]>([
    ["not downloaded", null],
    ["lookup failed", new Error("Invalid pet_id length")],
  ])("%s: no address, nothing cached, asked again next time", async (_case, answer) => {
    const { invoke, services } = fakeCore({ get_local_model_path: answer });
    const cache = new ModelUrlCache(8, () => {});
    expect(await resolveModelBaseUrl("tesso3-base", cache, services)).toBeNull();
    expect(cache.size).toBe(0);
    await resolveModelBaseUrl("tesso3-base", cache, services);
    expect(invoke).toHaveBeenCalledTimes(2);
  });
});
