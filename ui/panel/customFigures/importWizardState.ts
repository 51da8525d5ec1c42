// The import wizard's steps, as a reducer: which step it is on, the chosen file, the core's
// inspection of it, the staged copy once prepared, and the error shown. A failure keeps the file,
// the inspection and the staged copy, so the user can retry or choose another file. A file picked
// in the browser is copied as it is sent, so its copy waits (`staged`) until the preview takes it.

import type { VrmFacts } from "./vrmFacts";
import type { DisplayConfig } from "../../catalogue";

export type ImportStep = "select" | "inspect" | "preview" | "saving" | "done" | "error";

export type Classification = "ready" | "warning" | "unsupported" | "invalid";

/** The core's inspection of a GLB file (only what the wizard reads). */
export interface GlbInspection {
  classification: Classification;
  bytes: number;
  counts: { meshes: number; triangles: number } | null;
  /** Null (or absent, from a core that reads no VRM) for a plain glTF file. */
  vrm?: VrmFacts | null;
  warnings: string[];
  errors: string[];
}

/** A file copied into the core's staging, waiting to be saved or cancelled. */
export interface PreparedImport {
  operationId: string;
  stagingModelPath: string;
}

export interface ImportWizardState {
  step: ImportStep;
  /** The chosen file's path, or its name when the browser picked it. */
  sourcePath: string | null;
  inspection: GlbInspection | null;
  /** A copy the core already holds for the chosen file, not yet shown in the preview. */
  staged: PreparedImport | null;
  prepared: PreparedImport | null;
  error: string | null;
}

export type ImportWizardEvent =
  | { type: "selected"; path: string }
  | { type: "inspected"; inspection: GlbInspection; staged?: PreparedImport }
  | { type: "prepared"; prepared: PreparedImport }
  | { type: "saving" }
  | { type: "done" }
  | { type: "failed"; error: string }
  | { type: "reset" };

export const INITIAL_IMPORT_STATE: ImportWizardState = { step: "select", sourcePath: null, inspection: null, staged: null, prepared: null, error: null };

export function importWizardReducer(state: ImportWizardState, event: ImportWizardEvent): ImportWizardState {
  switch (event.type) {
    case "selected":
      return { ...INITIAL_IMPORT_STATE, step: "inspect", sourcePath: event.path };
    case "inspected":
      return { ...state, step: "inspect", inspection: event.inspection, staged: event.staged ?? null, error: null };
    case "prepared":
      return { ...state, step: "preview", staged: null, prepared: event.prepared, error: null };
    case "saving":
      return { ...state, step: "saving", error: null };
    case "done":
      return { ...state, step: "done", error: null };
    case "failed":
      return { ...state, step: "error", error: event.error };
    case "reset":
      return INITIAL_IMPORT_STATE;
  }
}

/** Files larger than this (150 MiB) are copied only once the user confirms. */
export const LARGE_FILE_BYTES = 150 * 1024 * 1024;

/** The core takes no larger model (200 MiB), so a file picked in the browser is not even sent. */
export const MAX_MODEL_BYTES = 200 * 1024 * 1024;

/** What the browser shell answers to a model file sent to it (only what the wizard reads). */
export type UploadedModel = { operationId: null; inspection: GlbInspection } | (PreparedImport & { inspection: GlbInspection });

/** The copy an upload left for the preview, or null when its inspection blocked it (and nothing was kept). */
export function stagedCopyOf(uploaded: UploadedModel): PreparedImport | null {
  return uploaded.operationId === null ? null : uploaded;
}

export function isBlocked(inspection: GlbInspection): boolean {
  return inspection.classification === "unsupported" || inspection.classification === "invalid";
}

export function needsLargeFileConfirmation(inspection: GlbInspection): boolean {
  return !isBlocked(inspection) && inspection.bytes > LARGE_FILE_BYTES;
}

/** The configuration a new figure starts from in the preview. */
export function initialWorkingConfig(): DisplayConfig {
  return {
    display_scale: 1,
    vertical_offset: 0,
    horizontal_offset_x: 0,
    depth_offset_z: 0,
    default_rotation_y: 0,
    material_finish: "original",
  };
}
