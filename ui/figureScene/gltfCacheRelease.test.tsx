// @vitest-environment jsdom
import { act, cleanup, render } from "@testing-library/react";
import { BoxGeometry, Group, Mesh, MeshStandardMaterial, Texture } from "three";
import type { GLTF } from "three/addons/loaders/GLTFLoader.js";
import { afterEach, describe, expect, it, vi } from "vitest";

// Every read of a file gives a new scene with one textured mesh, as the real loader does.
const files = vi.hoisted(() => ({ reads: 0, readUrls: [] as string[], make: null as null | ((url: string) => unknown) }));
vi.mock("three/addons/loaders/GLTFLoader.js", () => ({
  GLTFLoader: class {
    register(): void {}
    load(url: string, onLoad: (data: unknown) => void): void {
      files.reads += 1;
      files.readUrls.push(url);
      onLoad(files.make!(url));
    }
  },
}));
// Read outside a canvas: the scene's renderer, which files without compressed textures never ask anything.
vi.mock("@react-three/fiber", async (importOriginal) => ({
  ...(await importOriginal<typeof import("@react-three/fiber")>()),
  useThree: (select: (state: { gl: object }) => unknown) => select({ gl: {} }),
}));
// A file named as an avatar reads as one: its VRM's scene is the file's.
files.make = (url) => {
  const scene = new Group();
  scene.add(new Mesh(new BoxGeometry(), new MeshStandardMaterial({ map: new Texture() })));
  const userData = url.includes("avatar") ? { vrm: { scene } } : {};
  return { scene, scenes: [scene], animations: [], userData };
};
vi.mock("./materialDisposal", async (importOriginal) => {
  const original = await importOriginal<typeof import("./materialDisposal")>();
  return { ...original, disposeLoadedScene: vi.fn(original.disposeLoadedScene) };
});

import { VRMUtils } from "@pixiv/three-vrm";
import { useFigureFileHeld, useGltf } from "./gltfCache";
import { disposeLoadedScene, MATERIAL_DISPOSAL_DELAY_MS } from "./materialDisposal";
import { vrmInstanceUrl } from "./vrm/logic";

afterEach(cleanup);

const URL = "http://asset.localhost/figure.glb";

async function read(url = URL): Promise<GLTF> {
  for (;;) {
    try {
      return useGltf(url, 0);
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

describe("the avatars of a stage", () => {
  it("gives a figure shown twice a second instance and frees each avatar whole, once, with its address", async () => {
    const avatarA = "http://asset.localhost/a/avatar.glb";
    const avatarB = "http://asset.localhost/b/avatar.glb";
    // The stage [A, B, A]: A's second showing has an instance of its own.
    const showings = [
      { url: avatarA, occurrence: 0 },
      { url: avatarB, occurrence: 0 },
      { url: avatarA, occurrence: 1 },
    ].map(({ url, occurrence }) => vrmInstanceUrl(url, occurrence));
    expect(new Set(showings).size).toBe(3);
    files.readUrls = [];
    const avatars: GLTF[] = [];
    for (const url of showings) avatars.push(await read(url));
    expect(files.readUrls).toEqual(showings);
    expect(new Set(avatars.map((gltf) => gltf.scene)).size).toBe(3);

    const deepDispose = vi.spyOn(VRMUtils, "deepDispose").mockImplementation(() => {});
    vi.mocked(disposeLoadedScene).mockClear();
    const stage = render(
      <>
        {showings.map((url, i) => (
          <Avatar key={url} url={url} gltf={avatars[i]!} />
        ))}
      </>,
    );
    stage.unmount();
    await wait(MATERIAL_DISPOSAL_DELAY_MS + 100);
    expect(deepDispose.mock.calls.map(([scene]) => scene).sort(byId)).toEqual(avatars.map((gltf) => gltf.scene).sort(byId));
    expect(disposeLoadedScene).not.toHaveBeenCalled();
    // Each address was let go: the next display reads it again.
    files.readUrls = [];
    for (const url of showings) expect(avatars).not.toContain(await read(url));
    expect(files.readUrls).toEqual(showings);
  });
});

const byId = (a: { id: number }, b: { id: number }) => a.id - b.id;

function Avatar({ url, gltf }: { url: string; gltf: GLTF }) {
  useFigureFileHeld(url, gltf);
  return null;
}
