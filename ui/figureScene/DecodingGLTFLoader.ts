// The display's glTF loader: before parsing a file it reads which extensions the file uses and
// attaches the decoders those need (see gltfDecoders). KTX2 textures are transcoded for the renderer
// that draws them, so such a file waits until a scene has named its renderer (a preload may start
// before the canvas exists). The VRM plugin reads an avatar's VRM data in the same parse.

import type { WebGLRenderer } from "three";
import { GLTFLoader, type GLTF } from "three/addons/loaders/GLTFLoader.js";
import { attachDecoders } from "./gltfDecoders";
import { extensionsUsedBy } from "./gltfExtensions";
import { TolerantVrmPlugin } from "./vrm/tolerantVrmPlugin";

export class DecodingGLTFLoader extends GLTFLoader {
  private renderer: WebGLRenderer | null = null;
  private readonly awaitingRenderer: ((renderer: WebGLRenderer) => void)[] = [];

  constructor() {
    super();
    this.register((parser) => new TolerantVrmPlugin(parser));
  }

  /** Names the renderer that draws what this loader loads next. */
  drawWith(renderer: WebGLRenderer): void {
    this.renderer = renderer;
    for (const resolve of this.awaitingRenderer.splice(0)) resolve(renderer);
  }

  override parse(data: ArrayBuffer | string, path: string, onLoad: (gltf: GLTF) => void, onError?: (event: ErrorEvent) => void): void {
    // The loader's own parse throws on a file it cannot read, which its load would have caught.
    attachDecoders(this, extensionsUsedBy(data), () => this.drawingRenderer())
      .then(() => super.parse(data, path, onLoad, onError))
      .catch((error: unknown) => onError?.(error as ErrorEvent));
  }

  private drawingRenderer(): Promise<WebGLRenderer> {
    if (this.renderer !== null) return Promise.resolve(this.renderer);
    return new Promise((resolve) => this.awaitingRenderer.push(resolve));
  }
}
