import { describe, expect, it, vi } from "vitest";

// The loader fails while `broken` is set, as for a damaged file, and succeeds once it is repaired.
const files = vi.hoisted(() => ({ broken: true, reads: 0 }));
vi.mock("three/addons/loaders/GLTFLoader.js", () => ({
  GLTFLoader: class {
    register(): void {}
    load(url: string, onLoad: (data: unknown) => void, _onProgress: unknown, onError: (error: Error) => void): void {
      files.reads += 1;
      if (files.broken) onError(new Error("not a GLB file"));
      else onLoad({ url, scenes: [], animations: [] });
    }
  },
}));

// Read outside a canvas: the scene's renderer, which files without compressed textures never ask anything.
vi.mock("@react-three/fiber", async (importOriginal) => ({
  ...(await importOriginal<typeof import("@react-three/fiber")>()),
  useThree: (select: (state: { gl: object }) => unknown) => select({ gl: {} }),
}));
import { releaseGltf, useGltf } from "./gltfCache";

/** What a render of a component calling useGltf would get: the data, or what it throws. */
async function attempt(url: string, nonce: number): Promise<unknown> {
  try {
    return useGltf(url, nonce);
  } catch (thrown) {
    if (thrown instanceof Promise) {
      await thrown;
      return attempt(url, nonce);
    }
    return thrown;
  }
}

describe("useGltf", () => {
  it("keeps a failure for its load nonce and reads the same address again under a new one", async () => {
    const url = "http://asset.localhost/%2Fdata%2Fmodel.glb";
    const failure = await attempt(url, 1);
    expect(failure).toBeInstanceOf(Error);
    expect((failure as Error).message).toContain("not a GLB file");
    expect(await attempt(url, 1)).toBeInstanceOf(Error);
    expect(files.reads).toBe(1);

    files.broken = false;
    expect(await attempt(url, 2)).toMatchObject({ url });
    expect(files.reads).toBe(2);
    // Loaded files are shared until released.
    await attempt(url, 2);
    expect(files.reads).toBe(2);
    releaseGltf(url);
    await attempt(url, 2);
    expect(files.reads).toBe(3);
  });
});
