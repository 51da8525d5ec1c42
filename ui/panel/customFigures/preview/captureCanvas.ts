// Takes the preview's picture for the new figure's thumbnail. Two animation frames pass first, so
// the latest change to the figure has been drawn; the canvas keeps its drawing buffer, so what it
// last showed can be read.

export const NO_IMAGE_ERROR = "Could not capture preview thumbnail";

function nextFrame(): Promise<void> {
  return new Promise((resolve) => requestAnimationFrame(() => resolve()));
}

function pngOf(canvas: HTMLCanvasElement): Promise<Blob | null> {
  return new Promise((resolve) => canvas.toBlob(resolve, "image/png"));
}

/** The PNG bytes of what `canvas` shows; rejects when it gives no image (an empty or lost canvas). */
export async function captureCanvasPng(canvas: HTMLCanvasElement): Promise<Uint8Array> {
  await nextFrame();
  await nextFrame();
  const png = await pngOf(canvas);
  if (png === null || png.size === 0) throw new Error(NO_IMAGE_ERROR);
  return new Uint8Array(await png.arrayBuffer());
}
