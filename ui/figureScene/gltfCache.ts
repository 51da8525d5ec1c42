// The glTF loader cache of the display: one entry per address, shared by everything that shows
// the same file. Loading suspends the calling component; a failed load is thrown to the scene's
// error boundary. The failure stays cached for that load nonce only: asset addresses do not
// carry the nonce, so a retry (new nonce) has to drop the failed entry to read the file again.
// A figure's file is released when the last figure showing it leaves the scene, so that the next
// display reads it again; a second later its geometries and textures are freed on the GPU (the
// figures' own materials go at the same time, see materialDisposal).
// Compressed geometry and textures are decoded by decoders fetched only for the files that need them
// (see DecodingGLTFLoader); the scene asking names its renderer, for which KTX2 textures are transcoded.
// A VRM avatar is its figure's own instance (see vrmInstanceUrl) and goes whole with its file.

import { VRMUtils } from "@pixiv/three-vrm";
import { useLoader, useThree } from "@react-three/fiber";
import type { GLTF } from "three/addons/loaders/GLTFLoader.js";
import { DecodingGLTFLoader } from "./DecodingGLTFLoader";
import { createHoldings } from "./holdings";
import { disposeLoadedScene, MATERIAL_DISPOSAL_DELAY_MS } from "./materialDisposal";
import { vrmOfFile } from "./vrm/tolerantVrmPlugin";

/** The document's one loader, the cache's key beside each address. */
const gltfLoader = new DecodingGLTFLoader();

/** Address -> the load nonce under which loading it failed. */
const failedUnderNonce = new Map<string, number>();

function isThenable(value: unknown): boolean {
  return typeof value === "object" && value !== null && typeof (value as { then?: unknown }).then === "function";
}

/** The loaded file at `url`; suspends while it loads and throws when it cannot be loaded. */
export function useGltf(url: string, loadNonce: number): GLTF {
  const failedNonce = failedUnderNonce.get(url);
  if (failedNonce !== undefined && failedNonce !== loadNonce) {
    failedUnderNonce.delete(url);
    releaseGltf(url);
  }
  // Named on every ask, not only when a load starts: a file preloaded before the canvas existed waits
  // for it.
  gltfLoader.drawWith(useThree((state) => state.gl));
  try {
    return useLoader(gltfLoader, url);
  } catch (thrown) {
    if (!isThenable(thrown)) failedUnderNonce.set(url, loadNonce);
    throw thrown;
  }
}

/** Starts loading the file at `url` into the cache, so that the scene's first ask finds it read or on its way. */
export function preloadGltf(url: string): void {
  useLoader.preload(gltfLoader, url);
}

/** Drops the cached file, so that the next display of the address reads it again. */
export function releaseGltf(url: string): void {
  useLoader.clear(gltfLoader, url);
}

/** The file each address shown by a figure holds. */
const figureFiles = new Map<string, GLTF>();

const figureFileHoldings = createHoldings((url) => {
  const gltf = figureFiles.get(url);
  figureFiles.delete(url);
  releaseGltf(url);
  if (gltf !== undefined) setTimeout(() => disposeLoadedFile(gltf), MATERIAL_DISPOSAL_DELAY_MS);
});

function disposeLoadedFile(gltf: GLTF): void {
  if (vrmOfFile(gltf) === null) disposeLoadedScene(gltf.scene);
  else VRMUtils.deepDispose(gltf.scene);
}

/** Keeps the file at `url` cached while the calling figure shows it. */
export function useFigureFileHeld(url: string, gltf: GLTF): void {
  figureFiles.set(url, gltf);
  figureFileHoldings.useHeld(url);
}
