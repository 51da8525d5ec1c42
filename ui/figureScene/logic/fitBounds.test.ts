import { Box3, BoxGeometry, Group, Mesh, Vector3 } from "three";
import { describe, expect, it } from "vitest";
import { collectFitBounds, FIT_BOUNDS_KEY, IGNORE_FIT_KEY } from "./fitBounds";

/** A mesh of a box of the given size centred at the position. */
function cube(size: number, position: [number, number, number] = [0, 0, 0]): Mesh {
  const mesh = new Mesh(new BoxGeometry(size, size, size));
  mesh.position.set(...position);
  return mesh;
}

function corners(box: Box3): number[][] {
  return [box.min.toArray(), box.max.toArray()].map((corner) => corner.map((value) => Math.round(value * 1e9) / 1e9));
}

/** fit group (scaled 3, the scale the fit gave last time) > measured group. */
function stage() {
  const fit = new Group();
  fit.position.set(5, 0, 0);
  fit.scale.setScalar(3);
  const measured = new Group();
  fit.add(measured);
  return { fit, measured };
}

describe("collectFitBounds", () => {
  it("measures meshes in the fit group's own frame, not the world", () => {
    const { fit, measured } = stage();
    measured.add(cube(1, [1, 0, 0]));
    expect(corners(collectFitBounds(measured, fit))).toEqual([
      [0.5, -0.5, -0.5],
      [1.5, 0.5, 0.5],
    ]);
  });

  it("takes a figure group's fit box in place of its meshes, with the group's transform", () => {
    const { fit, measured } = stage();
    const figure = new Group();
    figure.scale.setScalar(0.1);
    figure.position.set(0, -0.4, 0);
    figure.userData[FIT_BOUNDS_KEY] = new Box3(new Vector3(-1, 0, -1), new Vector3(1, 5, 1));
    figure.add(cube(100));
    measured.add(figure);
    expect(corners(collectFitBounds(measured, fit))).toEqual([
      [-0.1, -0.4, -0.1],
      [0.1, 0.1, 0.1],
    ]);
  });

  it("an empty fit box counts as none: the meshes below are measured", () => {
    const { fit, measured } = stage();
    const figure = new Group();
    figure.userData[FIT_BOUNDS_KEY] = new Box3();
    figure.add(cube(2));
    measured.add(figure);
    expect(corners(collectFitBounds(measured, fit))).toEqual([
      [-1, -1, -1],
      [1, 1, 1],
    ]);
  });

  it("skips decorations and invisible parts with everything below them", () => {
    const { fit, measured } = stage();
    measured.add(cube(1));
    const decorations = new Group();
    decorations.userData[IGNORE_FIT_KEY] = true;
    decorations.add(cube(10));
    const hidden = cube(20);
    hidden.add(cube(30));
    hidden.visible = false;
    measured.add(decorations, hidden);
    expect(corners(collectFitBounds(measured, fit))).toEqual([
      [-0.5, -0.5, -0.5],
      [0.5, 0.5, 0.5],
    ]);
  });

  it("gives an empty box when nothing counts", () => {
    const { fit, measured } = stage();
    measured.add(new Group());
    expect(collectFitBounds(measured, fit).isEmpty()).toBe(true);
  });
});
