// @vitest-environment jsdom
import { act, cleanup, render } from "@testing-library/react";
import { BoxGeometry, Group, Mesh, MeshStandardMaterial, Texture } from "three";
import type { GLTF } from "three/addons/loaders/GLTFLoader.js";
import { afterEach, describe, expect, it, vi } from "vitest";

// Every read of a file gives a new scene with one textured mesh, as the real loader does.
const files = vi.hoisted(() => ({ reads: 0, make: null as null | (() => unknown) }));
vi.mock("three/addons/loaders/GLTFLoader.js", () => ({
  GLTFLoader: class {
    register(): void {}
    load(_url: string, onLoad: (data: unknown) => void): void {
      files.reads += 1;
      onLoad(files.make!());
    }
  },
}));
// Read outside a canvas: the scene's renderer, which files without compressed textures never ask anything.
vi.mock("@react-three/fiber", async (importOriginal) => ({
  ...(await importOriginal<typeof import("@react-three/fiber")>()),
  useThree: (select: (state: { gl: object }) => unknown) => select({ gl: {} }),
}));
files.make = () => {
  const scene = new Group();
  scene.add(new Mesh(new BoxGeometry(), new MeshStandardMaterial({ map: new Texture() })));
  return { scene, scenes: [scene], animations: [] };
};

import { useFigureFileHeld, useGltf } from "./gltfCache";
import { MATERIAL_DISPOSAL_DELAY_MS } from "./materialDisposal";

afterEach(cleanup);

const URL = "http://asset.localhost/figure.glb";

async function read(): Promise<GLTF> {
  for (;;) {
    try {
      return useGltf(URL, 0);
    } catch (thrown) {
      if (!(thrown instanceof Promise)) throw thrown;
      await thrown;
    }
  }
}

function Figure({ gltf }: { gltf: GLTF }) {
  useFigureFileHeld(URL, gltf);
  return null;
}

function spiesOn(gltf: GLTF) {
  const mesh = gltf.scene.children[0] as Mesh<BoxGeometry, MeshStandardMaterial>;
  return { geometry: vi.spyOn(mesh.geometry, "dispose"), texture: vi.spyOn(mesh.material.map!, "dispose") };
}

const wait = (ms: number) => act(() => new Promise((resolve) => setTimeout(resolve, ms)));

describe("useFigureFileHeld", () => {
  it("keeps the file through a remount and frees it once the last figure showing it has left", async () => {
    const gltf = await read();
    const disposed = spiesOn(gltf);
    const readsBefore = files.reads;

    const first = render(<Figure gltf={gltf} />);
    first.unmount();
    render(<Figure gltf={gltf} />); // back at once
    await wait(MATERIAL_DISPOSAL_DELAY_MS + 100);
    expect(await read()).toBe(gltf);
    expect(disposed.geometry).not.toHaveBeenCalled();

    cleanup();
    await wait(10);
    expect(await read()).not.toBe(gltf); // the next display reads the file again
    expect(files.reads).toBe(readsBefore + 1);
    expect(disposed.geometry).not.toHaveBeenCalled();
    await wait(MATERIAL_DISPOSAL_DELAY_MS + 100);
    expect(disposed.geometry).toHaveBeenCalledOnce();
    expect(disposed.texture).toHaveBeenCalledOnce();
  });
});
