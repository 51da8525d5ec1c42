// The rules of drawing a figure, free of React and of the stores, that the display case and the import
// preview share: the scene components pass in what they read from the settings, the catalogue and the core.

export * from "./baseRules";
export * from "./colorGrade";
export * from "./displayConfig";
export * from "./displayTuning";
export * from "./effectiveDisplay";
export * from "./figureBounds";
export * from "./fitBounds";
export * from "./fitScale";
export * from "./fitSchedule";
export * from "./framePlan";
export * from "./materialFinish";
export * from "./modelSource";
export * from "./modelUrl";
export * from "./modelUrlCache";
export * from "./sceneErrorReason";
