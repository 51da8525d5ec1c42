import { describe, expect, it } from "vitest";
import {
  importWizardReducer,
  INITIAL_IMPORT_STATE,
  LARGE_FILE_BYTES,
  needsLargeFileConfirmation,
  type GlbInspection,
  type ImportWizardEvent,
  type ImportWizardState,
} from "./importWizardState";

const inspection: GlbInspection = { classification: "ready", bytes: 2048, counts: { meshes: 1, triangles: 12 }, warnings: [], errors: [] };
const prepared = { operationId: "op-1", stagingModelPath: "/staging/op-1/model.glb" };
const chosen: ImportWizardState = { step: "inspect", sourcePath: "/home/me/a.glb", inspection, staged: null, prepared: null, error: null };
const failed: ImportWizardState = { ...chosen, step: "error", prepared, error: "disk full" };

describe("importWizardReducer", () => {
  it.each<[string, ImportWizardState, ImportWizardEvent, ImportWizardState]>([
    ["a chosen file starts afresh, even after a failure", failed, { type: "selected", path: "/b.glb" },
      { ...INITIAL_IMPORT_STATE, step: "inspect", sourcePath: "/b.glb" }],
    ["an inspection clears the error", failed, { type: "inspected", inspection },
      { ...failed, step: "inspect", error: null }],
    ["a file sent from the browser arrives inspected with its copy", { ...chosen, inspection: null }, { type: "inspected", inspection, staged: prepared },
      { ...chosen, staged: prepared }],
    ["a prepared copy moves on to the preview", chosen, { type: "prepared", prepared },
      { ...chosen, step: "preview", prepared }],
    ["a copy sent from the browser moves on to the preview", { ...chosen, staged: prepared }, { type: "prepared", prepared },
      { ...chosen, step: "preview", prepared }],
    ["saving clears the error", failed, { type: "saving" }, { ...failed, step: "saving", error: null }],
    ["done", { ...chosen, step: "saving", prepared }, { type: "done" }, { ...chosen, step: "done", prepared }],
    ["a failure keeps the file, the inspection and the staged copy", { ...chosen, step: "preview", prepared },
      { type: "failed", error: "no space" }, { ...chosen, step: "error", prepared, error: "no space" }],
    ["reset", failed, { type: "reset" }, INITIAL_IMPORT_STATE],
  ])("%s", (_name, state, event, expected) => {
    expect(importWizardReducer(state, event)).toEqual(expected);
  });
});

describe("needsLargeFileConfirmation", () => {
  it.each<[string, Partial<GlbInspection>, boolean]>([
    ["exactly 150 MiB", { bytes: 157286400 }, false],
    ["one byte more", { bytes: 157286401 }, true],
    ["a large file that cannot be imported anyway", { bytes: LARGE_FILE_BYTES + 1, classification: "invalid" }, false],
    ["a large file with warnings", { bytes: LARGE_FILE_BYTES + 1, classification: "warning" }, true],
  ])("%s", (_name, change, expected) => {
    expect(needsLargeFileConfirmation({ ...inspection, ...change })).toBe(expected);
  });
});
