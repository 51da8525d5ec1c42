// The display scene's rules, free of React and of the stores: the scene components pass in
// what they read from the settings, the catalogue and the core.

export * from "./ambientEffects";
export * from "./autoRotation";
export * from "./canvasGestures";
export * from "./contextMenuPlacement";
export * from "./coverageMask";
export * from "./figureClips";
export * from "./fitKey";
export * from "./idleBob";
export * from "./monitorPlacement";
export * from "./pointFieldLayout";
export * from "./showcaseArrangement";
export * from "./showcaseBases";
export * from "./showcaseLayout";
export * from "./stageOffsetMigration";
export * from "./wheelGestures";
export * from "./windowPlacement";
