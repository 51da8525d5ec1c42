export * from "./blinkSchedule";
export * from "./breathing";
export * from "./headTurn";
export * from "./restPose";
export * from "./springRest";
export * from "./vrmInstance";
