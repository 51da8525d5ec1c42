import { PerspectiveCamera, Vector3 } from "three";
import { OrbitControls } from "three/addons/controls/OrbitControls.js";
import { describe, expect, it } from "vitest";
import { configurePreviewOrbit, placePreviewFitCamera, PREVIEW_CAMERA } from "./previewCamera";

function orbitFrom(position: readonly [number, number, number]): OrbitControls {
  const camera = new PerspectiveCamera(PREVIEW_CAMERA.fov);
  camera.position.set(...position);
  const controls = new OrbitControls(camera);
  configurePreviewOrbit(controls);
  return controls;
}

describe("preview orbit", () => {
  it.each<[string, [number, number, number], number]>([
    ["the preview's own camera", [...PREVIEW_CAMERA.position], Math.hypot(0.49, 2.25)],
    ["from high above", [0, 3, 0.5], Math.hypot(2.95, 0.5)],
    ["from too far", [4, 1, 6], 4],
    ["from too near", [0, 0.3, 0.5], 1.5],
  ])("brings a camera %s level with the target and within 1.5 to 4", (_case, start, distance) => {
    const controls = orbitFrom(start);
    expect(controls.getPolarAngle()).toBeCloseTo(Math.PI / 2, 6);
    expect(controls.getDistance()).toBeCloseTo(distance, 6);
  });

  it("rests where the fit judges the stage from", () => {
    const viewed = orbitFrom(PREVIEW_CAMERA.position).object as PerspectiveCamera;
    const fit = new PerspectiveCamera(PREVIEW_CAMERA.fov);
    placePreviewFitCamera(fit);
    expect(fit.position.distanceTo(viewed.position)).toBeLessThan(1e-9);
    const direction = (camera: PerspectiveCamera) => camera.getWorldDirection(new Vector3());
    expect(direction(fit).angleTo(direction(viewed))).toBeLessThan(1e-6);
  });
});
