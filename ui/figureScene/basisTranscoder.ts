// The KTX2 texture loader with the Basis transcoder, loaded only for files that need it. three.js
// finds its transcoder beside the loader's own module, which the build serves among the document's
// files. One loader for the document, as each keeps its own workers.

import type { WebGLRenderer } from "three";
import { KTX2Loader } from "three/addons/loaders/KTX2Loader.js";
import workerHostUrl from "./basisWorkerHost?worker&url";

const WORKER_LIMIT = 2;

/** Runs the transcoder in workers started from basisWorkerHost rather than from a blob address. */
class HostedKTX2Loader extends KTX2Loader {
  override init(): Promise<void> {
    if (this.transcoderPending !== null) return this.transcoderPending;
    this.transcoderPending = super
      .init()
      .then(() => fetch(this.workerSourceURL))
      .then((response) => response.text())
      .then((source) => this.workerPool.setWorkerCreator(() => this.startWorker(source)));
    return this.transcoderPending;
  }

  private startWorker(source: string): Worker {
    const worker = new Worker(workerHostUrl);
    worker.postMessage(source);
    const transcoderBinary = this.transcoderBinary!.slice(0);
    worker.postMessage({ type: "init", config: this.workerConfig, transcoderBinary }, [transcoderBinary]);
    return worker;
  }
}

const ktx2Loader = new HostedKTX2Loader().setWorkerLimit(WORKER_LIMIT);

/** The loader, transcoding to the compressed formats `renderer` can draw. */
export function ktx2LoaderFor(renderer: WebGLRenderer): KTX2Loader {
  return ktx2Loader.detectSupport(renderer);
}
