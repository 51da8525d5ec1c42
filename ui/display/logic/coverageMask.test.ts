import { describe, expect, it } from "vitest";
import { coverageGrid, coverageRectangles, dilateGrid, gridRectangles, sameRectangles, type CoverageGrid, type ReadPicture } from "./coverageMask";

/** A picture drawn as text from the top: "#" opaque, "+" half covered, "-" a faint glow, "." bare. */
function picture(rows: string[]): ReadPicture {
  const alphaOf: Record<string, number> = { "#": 255, "+": 128, "-": 10, ".": 0 };
  const height = rows.length;
  const width = rows[0]?.length ?? 0;
  const rgba = new Uint8Array(width * height * 4);
  rows.forEach((row, top) => {
    const y = height - 1 - top; // read back from the bottom
    [...row].forEach((mark, x) => {
      rgba.set([200, 120, 90, alphaOf[mark] ?? 0], (y * width + x) * 4);
    });
  });
  return { width, height, rgba };
}

/** A grid as text from the top, the way `picture` draws one. */
function grid(rows: string[]): CoverageGrid {
  return { columns: rows[0]?.length ?? 0, rows: rows.length, cells: Uint8Array.from(rows.join(""), (mark) => (mark === "#" ? 1 : 0)) };
}

function drawn(g: CoverageGrid): string[] {
  return Array.from({ length: g.rows }, (_, r) => [...g.cells.subarray(r * g.columns, (r + 1) * g.columns)].map((c) => (c ? "#" : ".")).join(""));
}

describe("coverageGrid", () => {
  it.each([
    { name: "an empty picture", cell: 2, rows: ["......", "......", "......"], expected: ["...", "..."] },
    { name: "one blob, its cells whole", cell: 2, rows: ["......", "..##..", "..##..", "......"], expected: [".#.", ".#."] },
    { name: "two blobs apart", cell: 1, rows: ["#...", "#..+", "...+"], expected: ["#...", "#..#", "...#"] },
    { name: "a faint glow only", cell: 1, rows: ["-.-", "---"], expected: ["...", "..."] },
    // 5 x 3 in cells of 2: the last column and row are one pixel wide.
    { name: "cells at the edges smaller", cell: 2, rows: [".....", ".....", "....#"], expected: ["...", "..#"] },
  ])("$name", ({ cell, rows, expected }) => {
    expect(drawn(coverageGrid(picture(rows), cell))).toEqual(expected);
  });
});

describe("dilateGrid", () => {
  it("grows a covered cell into a square, clipped at the edges", () => {
    expect(drawn(dilateGrid(grid([".....", "....#", ".....", "....."]), 1))).toEqual(["...##", "...##", "...##", "....."]);
  });

  it("joins two blobs closer than twice the margin and keeps farther ones apart", () => {
    expect(drawn(dilateGrid(grid(["#..#.....#"]), 1))).toEqual(["#####...##"]);
  });

  it("leaves an empty grid empty and the grid as it was for no margin", () => {
    expect(drawn(dilateGrid(grid(["...", "..."]), 2))).toEqual(["...", "..."]);
    expect(drawn(dilateGrid(grid([".#."]), 0))).toEqual([".#."]);
  });
});

describe("gridRectangles", () => {
  it.each([
    { name: "nothing covered", rows: ["...", "..."], expected: [] },
    { name: "a block is one rectangle", rows: ["....", ".##.", ".##.", "...."], expected: [{ x: 1, y: 1, width: 2, height: 2 }] },
    {
      name: "a figure wider at its base: a rectangle where the runs change",
      rows: ["..#..", "..#..", "#####", "#####"],
      expected: [
        { x: 2, y: 0, width: 1, height: 2 },
        { x: 0, y: 2, width: 5, height: 2 },
      ],
    },
    {
      name: "two runs in a row each continue downwards",
      rows: ["#.#", "#.#", "###"],
      expected: [
        { x: 0, y: 0, width: 1, height: 2 },
        { x: 2, y: 0, width: 1, height: 2 },
        { x: 0, y: 2, width: 3, height: 1 },
      ],
    },
    {
      name: "a run that comes back after a gap row starts anew",
      rows: ["##", "..", "##"],
      expected: [
        { x: 0, y: 0, width: 2, height: 1 },
        { x: 0, y: 2, width: 2, height: 1 },
      ],
    },
  ])("$name", ({ rows, expected }) => {
    expect(gridRectangles(grid(rows), 1)).toEqual(expected);
  });

  it("covers exactly the covered cells, in units of the cell size", () => {
    const rows = [".##...#", "###..##", ".#...#.", "......#"];
    const rects = gridRectangles(grid(rows), 4);
    const covered = new Set<string>();
    for (const { x, y, width, height } of rects) {
      for (let r = y / 4; r < (y + height) / 4; r += 1) for (let c = x / 4; c < (x + width) / 4; c += 1) covered.add(`${r}:${c}`);
    }
    const expected = rows.flatMap((row, r) => [...row].flatMap((mark, c) => (mark === "#" ? [`${r}:${c}`] : [])));
    expect([...covered].sort()).toEqual(expected.sort());
    expect(rects.reduce((sum, rect) => sum + (rect.width * rect.height) / 16, 0)).toBe(expected.length);
  });
});

describe("coverageRectangles", () => {
  it("measures cells in CSS pixels on a denser drawing buffer and lifts the region by the bob", () => {
    // 8 x 8 buffer pixels at a pixel ratio of 2: cells of 2 CSS pixels are 4 buffer pixels.
    const rows = ["........", "........", "........", "........", "....##..", "....##..", "........", "........"];
    const rects = coverageRectangles(picture(rows), { cellCssPixels: 2, marginCells: 0, pixelRatio: 2, liftCssPixels: 1.2 });
    expect(rects).toEqual([{ x: 2, y: 0, width: 2, height: 4 }]);
  });

  it("grows the covered area by the margin", () => {
    const rows = ["......", "......", "..#...", "......", "......", "......"];
    expect(coverageRectangles(picture(rows), { cellCssPixels: 1, marginCells: 1, pixelRatio: 1, liftCssPixels: 0 })).toEqual([
      { x: 1, y: 1, width: 3, height: 3 },
    ]);
  });
});

describe("sameRectangles", () => {
  const a = { x: 0, y: 4, width: 8, height: 12 };
  it.each([
    { first: null, second: null, same: true },
    { first: [a], second: null, same: false },
    { first: [], second: [], same: true },
    { first: [a], second: [{ ...a }], same: true },
    { first: [a], second: [{ ...a, height: 13 }], same: false },
    { first: [a], second: [a, a], same: false },
  ])("$first and $second: $same", ({ first, second, same }) => {
    expect(sameRectangles(first, second)).toBe(same);
  });
});
