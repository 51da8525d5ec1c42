// The soft round dot every ambient point is drawn with: white, fading from the centre, so the
// point material's colour and opacity decide how it looks.

import { CanvasTexture } from "three";

const SIDE = 64;
const GLOW_STOPS: readonly [offset: number, color: string][] = [
  [0, "rgba(255,255,255,1)"],
  [0.45, "rgba(255,255,255,0.95)"],
  [0.78, "rgba(255,255,255,0.45)"],
  [1, "rgba(255,255,255,0)"],
];

/** A new texture the caller disposes, or null where the page cannot draw on a canvas. */
export function createGlowSprite(): CanvasTexture | null {
  const canvas = document.createElement("canvas");
  canvas.width = SIDE;
  canvas.height = SIDE;
  const context = canvas.getContext("2d");
  if (context === null) return null;
  const gradient = context.createRadialGradient(SIDE / 2, SIDE / 2, 0, SIDE / 2, SIDE / 2, 30);
  for (const [offset, color] of GLOW_STOPS) gradient.addColorStop(offset, color);
  context.fillStyle = gradient;
  context.fillRect(0, 0, SIDE, SIDE);
  return new CanvasTexture(canvas);
}
