import type { WebGLRenderer } from "three";
import { describe, expect, it, vi } from "vitest";

// The transcoder as the loader would get it for a renderer, without fetching or compiling it.
const transcoding = vi.hoisted(() => ({ renderers: [] as unknown[] }));
vi.mock("./basisTranscoder", () => ({
  ktx2LoaderFor: (renderer: unknown) => {
    transcoding.renderers.push(renderer);
    return { renderer };
  },
}));

import { DecodingGLTFLoader } from "./DecodingGLTFLoader";

// A file that uses KTX2 textures, though it has none to load.
const KTX2_FILE = JSON.stringify({ asset: { version: "2.0" }, extensionsUsed: ["KHR_texture_basisu"] });

describe("DecodingGLTFLoader", () => {
  it("parses a KTX2 file asked for before there is a canvas once a scene names its renderer", async () => {
    const loader = new DecodingGLTFLoader();
    let loaded = false;
    const parsed = loader.parseAsync(KTX2_FILE, "").then(() => (loaded = true));
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(loaded).toBe(false);

    const renderer = { name: "the display case's renderer" } as unknown as WebGLRenderer;
    loader.drawWith(renderer);
    await parsed;
    expect(transcoding.renderers).toEqual([renderer]);
  });

  it("reports a file it cannot read through the loader's own error", async () => {
    await expect(new DecodingGLTFLoader().parseAsync("not a model", "")).rejects.toThrow();
  });
});
