// The Draco geometry decoder, loaded only for files that need it. The glTF build of the decoder that
// three.js ships is served among the document's own files; the loader starts its workers from blob
// addresses and compiles the WebAssembly inside them.

import { DRACOLoader } from "three/addons/loaders/DRACOLoader.js";
import wrapperUrl from "three/addons/libs/draco/gltf/draco_wasm_wrapper.js?url";
import decoderUrl from "three/addons/libs/draco/gltf/draco_decoder.wasm?url";

// A figure has few primitives; each worker holds its own copy of the decoder.
const WORKER_LIMIT = 2;

export const dracoLoader = new DRACOLoader().setDecoderPath({ js: wrapperUrl, wasm: decoderUrl }).setWorkerLimit(WORKER_LIMIT);
