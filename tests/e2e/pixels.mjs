// Reading what a page drew: decodes Playwright's PNG screenshots (8-bit RGBA or RGB, not interlaced) and
// measures the drawn area, so tests judge the picture rather than the DOM.
import { inflateSync } from "node:zlib";
import { eventually } from "./eventually.mjs";

export function decodePng(buffer) {
  let offset = 8;
  let header;
  const data = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const type = buffer.toString("ascii", offset + 4, offset + 8);
    const body = buffer.subarray(offset + 8, offset + 8 + length);
    if (type === "IHDR") {
      header = { width: body.readUInt32BE(0), height: body.readUInt32BE(4), depth: body[8], colour: body[9], interlace: body[12] };
    } else if (type === "IDAT") {
      data.push(body);
    }
    offset += 12 + length;
  }
  const channels = { 2: 3, 6: 4 }[header.colour];
  if (header.depth !== 8 || !channels || header.interlace !== 0) throw new Error("unsupported PNG layout");
  const raw = inflateSync(Buffer.concat(data));
  const stride = header.width * channels;
  const rgba = new Uint8Array(header.width * header.height * 4);
  let previous = new Uint8Array(stride);
  for (let y = 0; y < header.height; y += 1) {
    const filter = raw[y * (stride + 1)];
    const row = Uint8Array.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let x = 0; x < stride; x += 1) {
      const left = x >= channels ? row[x - channels] : 0;
      const up = previous[x];
      const corner = x >= channels ? previous[x - channels] : 0;
      const predictor = [0, left, up, (left + up) >> 1, paeth(left, up, corner)][filter];
      row[x] = (row[x] + predictor) & 255;
    }
    for (let x = 0; x < header.width; x += 1) {
      rgba.set(channels === 4 ? row.subarray(x * 4, x * 4 + 4) : [...row.subarray(x * 3, x * 3 + 3), 255], (y * header.width + x) * 4);
    }
    previous = row;
  }
  return { width: header.width, height: header.height, rgba };
}

function paeth(left, up, corner) {
  const p = left + up - corner;
  const [a, b, c] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - corner)];
  return a <= b && a <= c ? left : b <= c ? up : corner;
}

// The box around every pixel at least `minAlpha` opaque: { left, top, right, bottom, count }, or null.
export function drawnBounds({ width, height, rgba }, minAlpha = 24) {
  let left = width;
  let top = height;
  let right = -1;
  let bottom = -1;
  let count = 0;
  for (let y = 0; y < height; y += 1) {
    for (let x = 0; x < width; x += 1) {
      if (rgba[(y * width + x) * 4 + 3] < minAlpha) continue;
      count += 1;
      left = Math.min(left, x);
      right = Math.max(right, x);
      top = Math.min(top, y);
      bottom = Math.max(bottom, y);
    }
  }
  return count === 0 ? null : { left, top, right, bottom, count };
}

// The separate drawn shapes (4-connected pixels at least `minAlpha` opaque) of at least `minPixels`
// pixels each: figures standing apart, each on its base.
export function drawnBlobs({ width, height, rgba }, minPixels, minAlpha = 24) {
  const seen = new Uint8Array(width * height);
  const sizes = [];
  for (let start = 0; start < width * height; start += 1) {
    if (seen[start] || rgba[start * 4 + 3] < minAlpha) continue;
    let size = 0;
    const stack = [start];
    seen[start] = 1;
    while (stack.length > 0) {
      const at = stack.pop();
      size += 1;
      const x = at % width;
      for (const next of [x > 0 ? at - 1 : -1, x < width - 1 ? at + 1 : -1, at - width, at + width]) {
        if (next < 0 || next >= width * height || seen[next] || rgba[next * 4 + 3] < minAlpha) continue;
        seen[next] = 1;
        stack.push(next);
      }
    }
    if (size >= minPixels) sizes.push(size);
  }
  return sizes;
}

// The figures a display case picture shows. A single figure fills a good share of the window, so its
// small loose parts and the loading ring do not count; showcase figures are smaller shapes standing apart.
export const figuresShown = (shot, mode) =>
  drawnBlobs(shot, (mode === "single" ? 0.08 : 0.004) * shot.width * shot.height).length;

// Farther than this from the bare stage's drawing a pixel is the display effects' own: the figures' idle
// bob moves them by a few pixels at most.
const REACH = 6;

// 1 for each pixel within REACH pixels of anything drawn (at least `minAlpha` opaque) in `bare`.
export function nearStage(bare, minAlpha) {
  const { width, height } = bare;
  // The bare drawing widened by REACH pixels: first along the rows, then along the columns.
  const rows = new Uint8Array(width * height);
  const near = new Uint8Array(width * height);
  for (let y = 0; y < height; y += 1) {
    for (let x = 0; x < width; x += 1) {
      if (bare.rgba[(y * width + x) * 4 + 3] < minAlpha) continue;
      for (let dx = Math.max(-REACH, -x); dx <= Math.min(REACH, width - 1 - x); dx += 1) rows[y * width + x + dx] = 1;
    }
  }
  for (let y = 0; y < height; y += 1) {
    for (let x = 0; x < width; x += 1) {
      if (!rows[y * width + x]) continue;
      for (let dy = Math.max(-REACH, -y); dy <= Math.min(REACH, height - 1 - y); dy += 1) near[(y + dy) * width + x] = 1;
    }
  }
  return near;
}

// The pixels of `shot` drawn (at least `minAlpha` opaque) farther than REACH pixels from anything drawn
// in `bare`.
export function drawnAround(shot, bare, minAlpha = 24) {
  const near = nearStage(bare, minAlpha);
  let count = 0;
  for (let i = 0; i < shot.width * shot.height; i += 1) if (!near[i] && shot.rgba[i * 4 + 3] >= minAlpha) count += 1;
  return count;
}

// A screenshot of the page with its transparent areas kept, decoded.
export const picture = async (page) => decodePng(await page.screenshot({ omitBackground: true }));

// Waits until the page draws something that `accept` likes; returns that picture. On timeout the error
// carries `describe(last picture)`, so a failure says what the page showed instead.
export const pictureWhen = (page, accept, timeout = 15000, describe = () => "") =>
  eventually(() => picture(page), {
    until: accept, timeout, interval: 250, what: "the picture to become what was expected",
    describe: (shot) => describe(shot) || `a ${shot.width} x ${shot.height} picture unlike it`,
  });

// How unlike two pictures of the same size are: the share of the pixels drawn in either (at least
// `minAlpha` opaque) that are drawn in only one, or whose colours differ clearly. A figure's idle sway
// stays well under a third; another figure in its place comes to well over half.
export function pictureDifference(a, b, minAlpha = 24) {
  let either = 0;
  let differing = 0;
  for (let i = 0; i < a.rgba.length; i += 4) {
    const inA = a.rgba[i + 3] >= minAlpha;
    const inB = b.rgba[i + 3] >= minAlpha;
    if (!inA && !inB) continue;
    either += 1;
    const colour = Math.abs(a.rgba[i] - b.rgba[i]) + Math.abs(a.rgba[i + 1] - b.rgba[i + 1]) + Math.abs(a.rgba[i + 2] - b.rgba[i + 2]);
    if (inA !== inB || colour > 60) differing += 1;
  }
  return either === 0 ? 0 : differing / either;
}

// Waits until the page draws at least `minPixels` pixels and two pictures in a row are alike (the figure
// has loaded and stopped fading or growing in); returns the later one.
export async function settledPicture(page, minPixels = 2000, timeout = 15000) {
  let previous = null;
  return pictureWhen(page, (shot) => {
    const settled = previous !== null && pictureDifference(previous, shot) < 0.25;
    previous = (drawnBounds(shot)?.count ?? 0) >= minPixels ? shot : null;
    return settled && previous !== null;
  }, timeout);
}

// How long the picture must stay the same to count as still: on a loaded machine the page may draw only
// a few frames between two pictures, so two alike pictures in a row can still belong to a figure growing in.
const STILL_SPAN_MS = 2000;

// Waits until the display case in `mode` shows all its figures and stands still (nothing new around a
// picture taken at least STILL_SPAN_MS earlier, nor missing from it); returns that picture of the bare stage.
export async function stillStage(page, mode, timeout = 15000) {
  await pictureWhen(page, (shot) => figuresShown(shot, mode) === (mode === "single" ? 1 : 6), timeout);
  let reference = null;
  return pictureWhen(page, (shot) => {
    const alike = reference !== null && drawnAround(shot, reference.shot) === 0 && drawnAround(reference.shot, shot) === 0;
    if (!alike) reference = { shot, at: Date.now() };
    return alike && Date.now() - reference.at >= STILL_SPAN_MS;
  }, timeout);
}
