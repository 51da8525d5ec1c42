// Chinese text and emoji are drawn with real glyphs in the interface's typeface, not as empty boxes: the
// scripts install the fonts a minimal system lacks, and the typeface names them.
import { test } from "node:test";
import assert from "node:assert/strict";
import { browserSession } from "./session.mjs";
import { decodePng } from "./pixels.mjs";

const session = browserSession("lumora-fonts-");

// Each text drawn alone in the control panel, black on white in the panel's own typeface; its picture.
async function drawnAlone(page, texts) {
  await page.getByTestId("control-panel").waitFor();
  await page.evaluate((texts) => {
    const panel = document.querySelector('[data-testid="control-panel"]');
    texts.forEach((text, index) => {
      const sample = document.createElement("span");
      sample.id = `sample-${index}`;
      sample.textContent = text;
      sample.style.cssText = "display:inline-block;font-size:48px;line-height:64px;padding:4px;color:#000;background:#fff";
      panel.append(sample);
    });
  }, texts);
  return Promise.all(texts.map(async (_, index) => decodePng(await page.locator(`#sample-${index}`).screenshot())));
}

const pixels = ({ rgba }) => Array.from({ length: rgba.length / 4 }, (_, i) => rgba.subarray(i * 4, i * 4 + 3));
const inked = (shot) => pixels(shot).map(([r, g, b]) => r + g + b < 384);
const colourful = (shot) => pixels(shot).filter((p) => Math.max(...p) - Math.min(...p) > 60).length;

test("Chinese characters and emoji are drawn as glyphs", async (t) => {
  const { shell } = await session.startShellFor(t);
  const page = await session.browser.newPage();
  await page.goto(shell.main);
  const [zhong, yong, emoji] = await drawnAlone(page, ["中", "永", "🎨"]);

  // A missing glyph is the same empty box for every character: two characters must differ.
  const [a, b] = [inked(zhong), inked(yong)];
  const inkA = a.filter(Boolean).length;
  assert.ok(inkA > 100 && b.filter(Boolean).length > 100, "both characters leave ink");
  assert.equal(a.length, b.length);
  const differing = a.filter((value, i) => value !== b[i]).length;
  assert.ok(differing > inkA / 3, `中 and 永 look alike (${differing} of ${inkA} pixels differ): boxes, not glyphs`);

  // A colour emoji, not a monochrome outline or a box.
  assert.ok(colourful(emoji) > 200, "the emoji is drawn in colour");
});
