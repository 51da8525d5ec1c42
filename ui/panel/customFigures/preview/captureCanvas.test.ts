import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { captureCanvasPng, NO_IMAGE_ERROR } from "./captureCanvas";

let frames: (() => void)[] = [];

beforeEach(() => {
  frames = [];
  vi.stubGlobal("requestAnimationFrame", (callback: () => void) => frames.push(callback));
});
afterEach(() => vi.unstubAllGlobals());

/** Runs the frames asked for so far, one at a time, as the browser would. */
async function runFrames(count: number): Promise<void> {
  for (let i = 0; i < count; i += 1) {
    await vi.waitFor(() => expect(frames.length).toBeGreaterThan(0));
    frames.shift()!();
  }
}

function canvasGiving(png: Blob | null) {
  const toBlob = vi.fn((done: (blob: Blob | null) => void, _type?: string) => done(png));
  return { canvas: { toBlob } as unknown as HTMLCanvasElement, toBlob };
}

describe("captureCanvasPng", () => {
  it("encodes the canvas as PNG once two frames have been drawn", async () => {
    const bytes = new Uint8Array([0x89, 0x50, 0x4e, 0x47, 1, 2, 3]);
    const { canvas, toBlob } = canvasGiving(new Blob([bytes], { type: "image/png" }));
    const captured = captureCanvasPng(canvas);
    await runFrames(1);
    expect(toBlob).not.toHaveBeenCalled();
    await runFrames(1);
    await expect(captured).resolves.toEqual(bytes);
    expect(toBlob).toHaveBeenCalledWith(expect.any(Function), "image/png");
  });

  it.each<[string, Blob | null]>([
    ["no picture at all (a canvas without pixels)", null],
    ["an empty picture", new Blob([])],
  ])("fails on %s", async (_case, png) => {
    const captured = captureCanvasPng(canvasGiving(png).canvas);
    const failure = expect(captured).rejects.toThrow(new Error(NO_IMAGE_ERROR));
    await runFrames(2);
    await failure;
  });
});
