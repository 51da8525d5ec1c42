import type { WebGLRenderer } from "three";
import type { GLTFLoader } from "three/addons/loaders/GLTFLoader.js";
import { describe, expect, it, vi } from "vitest";

// Stand-ins for the decoder modules, which the real ones would fetch and compile.
vi.mock("./dracoDecoder", () => ({ dracoLoader: "draco" }));
vi.mock("./basisTranscoder", () => ({ ktx2LoaderFor: (renderer: unknown) => ({ ktx2For: renderer }) }));
vi.mock("three/addons/libs/meshopt_decoder.module.js", () => ({ MeshoptDecoder: { ready: Promise.resolve(), name: "meshopt" } }));

import { attachDecoders } from "./gltfDecoders";

// What a loader was given, by setter.
function recordingLoader() {
  const given: Record<string, unknown> = {};
  const record = (name: string) => (value: unknown) => void (given[name] = value);
  const loader = { setDRACOLoader: record("draco"), setMeshoptDecoder: record("meshopt"), setKTX2Loader: record("ktx2") };
  return { loader: loader as unknown as GLTFLoader, given };
}

const renderer = { name: "the scene's renderer" } as unknown as WebGLRenderer;

describe("attachDecoders", () => {
  it("gives the loader the decoders the file's extensions need and no others", async () => {
    const cases: [string[], string[]][] = [
      [[], []],
      [["KHR_materials_clearcoat", "EXT_texture_webp", "EXT_texture_avif"], []],
      [["KHR_draco_mesh_compression"], ["draco"]],
      [["EXT_meshopt_compression", "KHR_mesh_quantization"], ["meshopt"]],
      [["KHR_meshopt_compression"], ["meshopt"]],
      [["KHR_texture_basisu", "KHR_draco_mesh_compression"], ["draco", "ktx2"]],
    ];
    for (const [extensions, decoders] of cases) {
      const { loader, given } = recordingLoader();
      await attachDecoders(loader, extensions, () => Promise.resolve(renderer));
      expect(Object.keys(given).sort(), extensions.join(", ")).toEqual(decoders);
    }
  });
});
