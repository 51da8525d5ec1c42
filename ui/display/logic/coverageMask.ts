// Where the drawn picture covers the display case, as the few rectangles the window system takes for the
// window's input shape: the picture's alpha on a coarse grid of cells, grown by a margin so thin parts
// (a hand, a hair tip) stay easy to take hold of, then each row's runs of covered cells merged with the
// same runs of the rows below.

import type { WindowRect } from "../../platform";

/** A picture read back from the canvas: RGBA bytes, rows from the bottom as WebGL reads them. */
export interface ReadPicture {
  width: number;
  height: number;
  rgba: Uint8Array;
}

/** Covered cells, row by row from the top: 1 where the picture covers some pixel of the cell. */
export interface CoverageGrid {
  columns: number;
  rows: number;
  cells: Uint8Array;
}

/** An alpha below this (of 255) counts as bare: the faint edge of a glow does not hold the mouse. */
export const COVERED_ALPHA = 24;

/** The grid of `cellPixels` x `cellPixels` cells over the picture; a cell at the edge may be smaller. */
export function coverageGrid(picture: ReadPicture, cellPixels: number): CoverageGrid {
  const columns = Math.ceil(picture.width / cellPixels);
  const rows = Math.ceil(picture.height / cellPixels);
  const cells = new Uint8Array(columns * rows);
  for (let y = 0; y < picture.height; y += 1) {
    const row = Math.floor((picture.height - 1 - y) / cellPixels) * columns;
    let offset = y * picture.width * 4 + 3;
    for (let x = 0; x < picture.width; x += 1, offset += 4) {
      if ((picture.rgba[offset] ?? 0) >= COVERED_ALPHA) cells[row + Math.floor(x / cellPixels)] = 1;
    }
  }
  return { columns, rows, cells };
}

/** The grid with every covered cell grown by `radius` cells in each direction (diagonals included). */
export function dilateGrid(grid: CoverageGrid, radius: number): CoverageGrid {
  if (radius <= 0) return grid;
  const { columns, rows } = grid;
  // Along the rows first, then along the columns: a square grows in two passes of one line each.
  const across = new Uint8Array(columns * rows);
  for (let r = 0; r < rows; r += 1) {
    for (let c = 0; c < columns; c += 1) {
      if (grid.cells[r * columns + c] === 0) continue;
      const from = Math.max(0, c - radius);
      const to = Math.min(columns - 1, c + radius);
      across.fill(1, r * columns + from, r * columns + to + 1);
    }
  }
  const cells = new Uint8Array(columns * rows);
  for (let c = 0; c < columns; c += 1) {
    for (let r = 0; r < rows; r += 1) {
      if (across[r * columns + c] === 0) continue;
      const to = Math.min(rows - 1, r + radius);
      for (let grown = Math.max(0, r - radius); grown <= to; grown += 1) cells[grown * columns + c] = 1;
    }
  }
  return { columns, rows, cells };
}

/**
 * The covered cells as rectangles of `cellSize` units a cell: the runs of each row, a run continued by the
 * same run in the rows below it becoming one taller rectangle. Ordered by their top, then their left.
 */
export function gridRectangles(grid: CoverageGrid, cellSize: number): WindowRect[] {
  const done: WindowRect[] = [];
  // The rectangles still open at the row above, by their run's first and last column.
  let open = new Map<string, WindowRect>();
  for (let r = 0; r < grid.rows; r += 1) {
    const next = new Map<string, WindowRect>();
    let c = 0;
    while (c < grid.columns) {
      if (grid.cells[r * grid.columns + c] === 0) {
        c += 1;
        continue;
      }
      const start = c;
      while (c < grid.columns && grid.cells[r * grid.columns + c] === 1) c += 1;
      const key = `${start}:${c}`;
      const continued = open.get(key);
      if (continued !== undefined) {
        continued.height += cellSize;
        open.delete(key);
        next.set(key, continued);
      } else {
        const rect = { x: start * cellSize, y: r * cellSize, width: (c - start) * cellSize, height: cellSize };
        done.push(rect);
        next.set(key, rect);
      }
    }
    open = next;
  }
  return done;
}

export interface CoverageOptions {
  /** The side of a grid cell in CSS pixels. */
  cellCssPixels: number;
  /** How many cells the covered area grows by on every side. */
  marginCells: number;
  /** Drawing-buffer pixels per CSS pixel. */
  pixelRatio: number;
  /** How far above where it was drawn the picture may be lifted (the idle bob), in CSS pixels. */
  liftCssPixels: number;
}

/** The window's input region for a picture read back from its canvas, in CSS pixels. */
export function coverageRectangles(picture: ReadPicture, options: CoverageOptions): WindowRect[] {
  const cellPixels = Math.max(1, Math.round(options.cellCssPixels * options.pixelRatio));
  const grid = dilateGrid(coverageGrid(picture, cellPixels), options.marginCells);
  const toCss = cellPixels / options.pixelRatio;
  const lift = Math.ceil(Math.max(0, options.liftCssPixels));
  return gridRectangles(grid, toCss).map((rect) => ({ ...rect, y: rect.y - lift, height: rect.height + lift }));
}

export function sameRectangles(a: readonly WindowRect[] | null, b: readonly WindowRect[] | null): boolean {
  if (a === null || b === null) return a === b;
  return a.length === b.length && a.every((rect, i) => sameRectangle(rect, b[i]));
}

function sameRectangle(a: WindowRect, b: WindowRect | undefined): boolean {
  return b !== undefined && a.x === b.x && a.y === b.y && a.width === b.width && a.height === b.height;
}
