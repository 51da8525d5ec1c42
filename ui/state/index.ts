// The application state shared by both windows: the settings store, the custom figure list
// store, and what keeps them in step with the stored record and the core's custom figures.

export { useSettingsStore, type SettingsOperations, type SettingsState, type SettingsTransientFields } from "./settingsStore";
export { useCustomFigureStore, type CustomFigureState, type CustomFigureStatus } from "./customFigureStore";
export { startCustomFigureSync } from "./customFigureSync";
export { startSettingsFollow } from "./settingsFollow";
export { normalizeStoredSettings } from "./settingsFields";
export type * from "./settingsTypes";
