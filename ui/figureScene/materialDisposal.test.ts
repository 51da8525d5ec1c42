import { BoxGeometry, Group, Mesh, MeshBasicMaterial } from "three";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { cancelMaterialDisposal, scheduleMaterialDisposal } from "./materialDisposal";

function figureWithMaterials() {
  const materials = [new MeshBasicMaterial(), new MeshBasicMaterial(), new MeshBasicMaterial()];
  const geometry = new BoxGeometry();
  const root = new Group();
  root.add(new Mesh(geometry, materials[0]));
  const inner = new Group();
  inner.add(new Mesh(geometry, [materials[1]!, materials[2]!]));
  root.add(inner);
  const disposed = materials.map((material) => vi.spyOn(material, "dispose"));
  const geometryDisposed = vi.spyOn(geometry, "dispose");
  return { root, disposed, geometryDisposed };
}

describe("material disposal", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it("disposes every material of the object one second after it left, never its geometry", () => {
    const { root, disposed, geometryDisposed } = figureWithMaterials();
    scheduleMaterialDisposal(root);
    vi.advanceTimersByTime(999);
    expect(disposed.every((spy) => spy.mock.calls.length === 0)).toBe(true);
    vi.advanceTimersByTime(1);
    expect(disposed.every((spy) => spy.mock.calls.length === 1)).toBe(true);
    expect(geometryDisposed).not.toHaveBeenCalled();
  });

  it("keeps the materials of an object that came back in time", () => {
    const { root, disposed } = figureWithMaterials();
    scheduleMaterialDisposal(root);
    vi.advanceTimersByTime(500);
    cancelMaterialDisposal(root);
    vi.advanceTimersByTime(5000);
    expect(disposed.every((spy) => spy.mock.calls.length === 0)).toBe(true);
  });

  it("disposes once when the object leaves twice", () => {
    const { root, disposed } = figureWithMaterials();
    scheduleMaterialDisposal(root);
    vi.advanceTimersByTime(600);
    scheduleMaterialDisposal(root);
    vi.advanceTimersByTime(600);
    expect(disposed[0]).not.toHaveBeenCalled();
    vi.advanceTimersByTime(400);
    expect(disposed.every((spy) => spy.mock.calls.length === 1)).toBe(true);
  });
});
