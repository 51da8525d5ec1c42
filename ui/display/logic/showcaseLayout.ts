// Where each figure of the showcase stands. Figures turn slightly toward the middle (negative
// yaw right of centre); in two-row layouts the back row stands higher on screen, not further away.

export interface ShowcaseSlot {
  x: number;
  y: number;
  z: number;
  /** Factor on the showcase's common figure scale. */
  scale: number;
  rotationY: number;
}

/** x of item j of m with centred spacing d. */
function centredX(j: number, m: number, d: number): number {
  return j * d - ((m - 1) * d) / 2;
}

/** Signed distance of item j from the centre of a row of m. */
function fromCentre(j: number, m: number): number {
  return j - (m - 1) / 2;
}

interface TwoRowStyle {
  spacing: number;
  shiftX: { front: number; back: number };
  y: { front: number; back: number };
  scale: number;
  turn: number;
  tilt: { front: number; back: number };
}

const TIERED: TwoRowStyle = {
  spacing: 0.62,
  shiftX: { front: -0.08, back: 0.08 },
  y: { front: -0.38, back: 0.38 },
  scale: 0.72,
  turn: 0.04,
  tilt: { front: 0.04, back: -0.04 },
};

const HERO_ROWS: TwoRowStyle = {
  spacing: 0.56,
  shiftX: { front: 0, back: 0 },
  y: { front: -0.32, back: 0.44 },
  scale: 0.7,
  turn: 0.05,
  tilt: { front: 0, back: 0 },
};

/** The first ceil(n / 2) figures form the front row, the others the back row. */
function twoRowSlot(style: TwoRowStyle, i: number, n: number): ShowcaseSlot {
  const frontSize = Math.ceil(n / 2);
  const row = i < frontSize ? "front" : "back";
  const j = row === "front" ? i : i - frontSize;
  const m = row === "front" ? frontSize : n - frontSize;
  return {
    x: centredX(j, m, style.spacing) + style.shiftX[row],
    y: style.y[row],
    z: 0,
    scale: style.scale,
    rotationY: -style.turn * fromCentre(j, m) + style.tilt[row],
  };
}

/** Slot of figure `i` of `n` in a layout; unknown layouts follow "hero-steps". */
export function layoutSlot(layout: string, i: number, n: number): ShowcaseSlot {
  const c = fromCentre(i, n);
  if (layout === "single-row" && n <= 4) {
    return {
      x: centredX(i, n, n === 4 ? 0.5 : 0.58),
      y: 0,
      z: 0.06 * Math.abs(c),
      scale: n === 4 ? 0.78 : 0.88,
      rotationY: -0.08 * c,
    };
  }
  if (layout === "tiered-rows" || layout === "single-row") return twoRowSlot(TIERED, i, n);
  if (n <= 3) {
    return {
      x: centredX(i, n, n === 3 ? 0.62 : 0.58),
      y: 0,
      z: 0.05 * Math.abs(c) - 0.06,
      scale: n === 1 ? 1.04 : 0.96,
      rotationY: -0.08 * c,
    };
  }
  return twoRowSlot(HERO_ROWS, i, n);
}
