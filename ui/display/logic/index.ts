// The display scene's rules, free of React and of the stores: the scene components pass in
// what they read from the settings, the catalogue and the core.

export * from "./ambientEffects";
export * from "./autoRotation";
export * from "./baseRules";
export * from "./canvasGestures";
export * from "./colorGrade";
export * from "./contextMenuPlacement";
export * from "./coverageMask";
export * from "./displayConfig";
export * from "./displayTuning";
export * from "./effectiveDisplay";
export * from "./figureBounds";
export * from "./figureClips";
export * from "./fitBounds";
export * from "./fitKey";
export * from "./fitScale";
export * from "./fitSchedule";
export * from "./framePlan";
export * from "./idleBob";
export * from "./materialFinish";
export * from "./modelSource";
export * from "./modelUrl";
export * from "./modelUrlCache";
export * from "./pointFieldLayout";
export * from "./sceneErrorReason";
export * from "./showcaseArrangement";
export * from "./showcaseBases";
export * from "./showcaseLayout";
export * from "./stageOffsetMigration";
export * from "./wheelGestures";
export * from "./windowPlacement";
