// Gives the glTF loader the decoders a file needs, and only those: each decoder is its own chunk,
// fetched the first time a file asks for it, so the catalogue's plain models fetch, compile and
// start nothing. The meshopt decoder compiles its WebAssembly as its module is evaluated.
// WebP and AVIF textures need nothing here: the web engine decodes them.

import type { WebGLRenderer } from "three";
import type { GLTFLoader } from "three/addons/loaders/GLTFLoader.js";

const DRACO = "KHR_draco_mesh_compression";
const MESHOPT = ["EXT_meshopt_compression", "KHR_meshopt_compression"];
const BASIS = "KHR_texture_basisu";

export async function attachDecoders(
  loader: GLTFLoader,
  extensionsUsed: readonly string[],
  drawingRenderer: () => Promise<WebGLRenderer>,
): Promise<void> {
  const pending: Promise<unknown>[] = [];
  if (extensionsUsed.includes(DRACO)) {
    pending.push(import("./dracoDecoder").then(({ dracoLoader }) => loader.setDRACOLoader(dracoLoader)));
  }
  if (MESHOPT.some((name) => extensionsUsed.includes(name))) {
    pending.push(
      import("three/addons/libs/meshopt_decoder.module.js").then(async ({ MeshoptDecoder }) => {
        await MeshoptDecoder.ready;
        loader.setMeshoptDecoder(MeshoptDecoder);
      }),
    );
  }
  if (extensionsUsed.includes(BASIS)) {
    pending.push(
      Promise.all([import("./basisTranscoder"), drawingRenderer()]).then(([{ ktx2LoaderFor }, renderer]) =>
        loader.setKTX2Loader(ktx2LoaderFor(renderer)),
      ),
    );
  }
  await Promise.all(pending);
}
