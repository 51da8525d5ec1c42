import { BufferGeometry, Float32BufferAttribute, Group, Mesh, Vector3 } from "three";
import { describe, expect, it } from "vitest";
import { chooseFigureBounds, fullBounds, normalizeFigureObject, robustBoundsOfPositions } from "./figureBounds";

type Point = [number, number, number];

function meshOf(points: Point[]): Mesh {
  const geometry = new BufferGeometry();
  geometry.setAttribute("position", new Float32BufferAttribute(points.flat(), 3));
  return new Mesh(geometry);
}

function figureOf(...parts: Mesh[]): Group {
  const group = new Group();
  group.add(...parts);
  return group;
}

/** n points evenly along x from 0 to n - 1. */
function row(n: number): Point[] {
  return Array.from({ length: n }, (_, i) => [i, 0, 0]);
}

/** A 5 × 5 × 5 grid filling x and z from -0.5 to 0.5 and y from 0 to 2: the body of a figure. */
function body(): Point[] {
  const points: Point[] = [];
  for (let i = 0; i < 5; i += 1) for (let j = 0; j < 5; j += 1) for (let k = 0; k < 5; k += 1) points.push([i / 4 - 0.5, j / 2, k / 4 - 0.5]);
  return points;
}

describe("robustBoundsOfPositions", () => {
  it("cuts the outer 2.5 % of each axis", () => {
    // 42 vertices: indices floor(41 × 0.025) = 1 and floor(41 × 0.975) = 39 of each sorted axis.
    const box = robustBoundsOfPositions([...row(41), [1000, 0, 0]].flat());
    expect(box?.min.toArray()).toEqual([1, 0, 0]);
    expect(box?.max.toArray()).toEqual([39, 0, 0]);
  });

  it.each<[string, Point[]]>([
    ["fewer than 16 vertices", row(15)],
    ["a corner that is not finite", row(20).map(([, y, z]): Point => [Number.NaN, y, z])],
  ])("none for %s", (_case, points) => {
    expect(robustBoundsOfPositions(points.flat())).toBeNull();
  });
});

describe("chooseFigureBounds", () => {
  it.each<[string, Point[], boolean]>([
    ["15 vertices with a stray one: too few for a robust box", [...row(14), [100, 0, 0]], false],
    // Robust side 38 against a full side of F: 38 / 48 ≥ 0.78, 38 / 49 < 0.78.
    ["robust box at 79 % of the full box", [...row(41), [48, 0, 0]], false],
    ["robust box at 77.6 % of the full box", [...row(41), [49, 0, 0]], true],
    ["a body with one stray far vertex", [...body(), [0, -30, 0]], true],
    ["an evenly filled body", body(), false],
  ])("%s → robust: %s", (_case, points, robust) => {
    expect(chooseFigureBounds(figureOf(meshOf(points))).usedRobustBounds).toBe(robust);
  });

  it("takes only visible parts' vertices for the robust box but every part for the full box", () => {
    const stray = meshOf([[0, 40, 0]]);
    stray.visible = false;
    const figure = figureOf(meshOf(body()), stray);
    const { box, usedRobustBounds } = chooseFigureBounds(figure);
    expect(usedRobustBounds).toBe(true);
    expect(box.max.y).toBe(2);
    expect(fullBounds(figure).max.y).toBe(40);
  });

  it("measures in world space, with each part's transform", () => {
    const part = meshOf(body());
    part.scale.setScalar(3);
    part.position.set(1, 0, 0);
    const { box } = chooseFigureBounds(figureOf(part));
    expect(box.min.toArray()).toEqual([-0.5, 0, -1.5]);
    expect(box.max.toArray()).toEqual([2.5, 6, 1.5]);
  });
});

describe("normalizeFigureObject", () => {
  it("sizes and grounds a figure with a stray vertex by its robust box, leaving the stray below the ground", () => {
    const figure = figureOf(meshOf([...body(), [0, -30, 0]]));
    const { bounds, usedRobustBounds } = normalizeFigureObject(figure, 1);
    expect(usedRobustBounds).toBe(true);
    expect(bounds.min.y).toBeCloseTo(0, 10);
    expect(bounds.getSize(new Vector3()).y).toBeCloseTo(5, 10);
    expect(bounds.getCenter(new Vector3()).x).toBeCloseTo(0, 10);
    expect(fullBounds(figure).min.y).toBeLessThan(-50);
  });

  it.each([
    [1, 5],
    [2.5, 12.5],
    [0.35, 1.75],
  ])("display scale %s gives a largest side of %s, centred and standing on y = 0", (displayScale, side) => {
    const part = meshOf(body());
    part.position.set(3, -7, 2);
    const figure = figureOf(part);
    const { bounds, usedRobustBounds } = normalizeFigureObject(figure, displayScale);
    expect(usedRobustBounds).toBe(false);
    const size = bounds.getSize(new Vector3());
    expect(Math.max(size.x, size.y, size.z)).toBeCloseTo(side, 10);
    expect(bounds.min.y).toBeCloseTo(0, 10);
    expect(bounds.getCenter(new Vector3()).x).toBeCloseTo(0, 10);
    expect(bounds.getCenter(new Vector3()).z).toBeCloseTo(0, 10);
  });

  it("leaves a figure without size unscaled and unmoved", () => {
    const figure = figureOf(meshOf(Array.from({ length: 20 }, (): Point => [1, 2, 3])));
    normalizeFigureObject(figure, 1);
    expect(figure.scale.toArray()).toEqual([1, 1, 1]);
    expect(figure.position.toArray()).toEqual([0, 0, 0]);
  });
});
