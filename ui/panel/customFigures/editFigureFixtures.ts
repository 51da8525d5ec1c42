// A custom figure as the edit dialog's tests meet it: an avatar's record, its added motions and the
// details the core reads from its model.

import type { FigureDetails, VrmFacts } from "./vrmFacts";
import type { CustomFigureMotion, CustomFigureRecord } from "../../catalogue";

export const wave: CustomFigureMotion = {
  id: "0b6f9c1e-2d3a-4b5c-8d7e-9f0a1b2c3d4e",
  name: "wave.vrma",
  file: "motions/0b6f9c1e-2d3a-4b5c-8d7e-9f0a1b2c3d4e.vrma",
  bytes: 2048,
  sha256: "b".repeat(64),
};
export const bow: CustomFigureMotion = {
  ...wave,
  id: "5d4c3b2a-1f0e-4d9c-8b7a-6f5e4d3c2b1a",
  name: "bow.vrma",
  file: "motions/5d4c3b2a-1f0e-4d9c-8b7a-6f5e4d3c2b1a.vrma",
};

export const avatarFacts: VrmFacts = {
  version: "1.0",
  name: "Lumi",
  authors: [],
  licenseUrl: null,
  avatarPermission: null,
  commercialUsage: null,
  allowedUserName: null,
  licenseName: null,
};

export function avatarDetails(clips: string[]): FigureDetails {
  return { vrm: avatarFacts, clips, warnings: [] };
}

export function avatarRecord(extra: Partial<CustomFigureRecord> = {}): CustomFigureRecord {
  return {
    schemaVersion: 1,
    id: "user-5a6b7c8d-9e0f-4a1b-8c2d-3e4f5a6b7c8d",
    name: "Lumi",
    description: "",
    sourceFileName: "Lumi.vrm",
    bytes: 90_000,
    sha256: "c".repeat(64),
    importedAt: "2027-01-04T02:00:00.000Z",
    updatedAt: "2027-01-04T02:00:00.000Z",
    displayConfig: { display_scale: 1 },
    ...extra,
  };
}
