// What the rest of the document may reach of the display case besides its root (DisplayRoot, which the
// app loads on demand so that three.js stays out of the panel's first load): what the test driver reads.
// It stays free of the scene and of three.js.

export { sceneFrames } from "./frames/sceneFrames";
export { useInputRegion } from "./window/inputRegion";
export { usePointerTarget, wantPointer } from "./interaction/pointerTarget";
export { onWindowMoved } from "./interaction/windowMotion";
