/// <reference types="node" />
// For the tests: the test avatar and its VRM animations, written by the end-to-end fixtures' own
// command (tests/e2e/vrm_fixtures.mjs) and parsed as the display parses them.
import type { VRM } from "@pixiv/three-vrm";
import { VRMAnimationLoaderPlugin, type VRMAnimation } from "@pixiv/three-vrm-animation";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { GLTFLoader, type GLTF } from "three/addons/loaders/GLTFLoader.js";
import { TolerantVrmPlugin } from "../../figureScene/vrm/tolerantVrmPlugin";

const FIXTURES = join(__dirname, "../../../tests/e2e/vrm_fixtures.mjs");

/** The bytes of the fixture of `kind` ("vrm1", "vrma-wave", ...). */
export function vrmFixtureBytes(kind: string): Uint8Array {
  const folder = mkdtempSync(join(tmpdir(), "lumora-vrm-"));
  try {
    const file = join(folder, kind);
    execFileSync(process.execPath, [FIXTURES, kind, file]);
    // Copied into this realm's buffer, which the loader tells from a text by its type.
    return new Uint8Array(readFileSync(file));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

function parsed(kind: string, loader: GLTFLoader): Promise<GLTF> {
  return new Promise((resolve, reject) => loader.parse(vrmFixtureBytes(kind).buffer as ArrayBuffer, "", resolve, reject));
}

/** The avatar file of `kind`, read as the display reads it. */
export function parsedVrmFile(kind: string): Promise<GLTF> {
  return parsed(kind, new GLTFLoader().register((parser) => new TolerantVrmPlugin(parser)));
}

export async function parsedVrm(kind: string): Promise<VRM> {
  return (await parsedVrmFile(kind)).userData.vrm as VRM;
}

export async function parsedVrmAnimation(kind: string): Promise<VRMAnimation> {
  const gltf = await parsed(kind, new GLTFLoader().register((parser) => new VRMAnimationLoaderPlugin(parser)));
  return (gltf.userData.vrmAnimations as VRMAnimation[])[0]!;
}
