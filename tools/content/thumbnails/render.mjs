#!/usr/bin/env node
// Renders figure and display-base GLB models into transparent 512x512 PNG thumbnails.
// Usage: node tools/content/thumbnails/render.mjs <jobs.json>
import { mkdirSync, writeFileSync } from 'node:fs';
import { dirname } from 'node:path';
import { chromium } from 'playwright-core';
import { readJobs } from './jobs.mjs';
import { startServer } from './server.mjs';

const CHROMIUM = '/usr/bin/chromium';
const CHROMIUM_ARGS = [
  '--headless', '--no-sandbox', '--disable-gpu', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
  '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
];
const SIZE = 512;
const PNG_SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

function pngBytes(dataUrl, label) {
  const prefix = 'data:image/png;base64,';
  if (!dataUrl.startsWith(prefix)) throw new Error(`${label}: the page returned no PNG`);
  const bytes = Buffer.from(dataUrl.slice(prefix.length), 'base64');
  const width = bytes.readUInt32BE(16), height = bytes.readUInt32BE(20);
  if (!bytes.subarray(0, 8).equals(PNG_SIGNATURE) || width !== SIZE || height !== SIZE) {
    throw new Error(`${label}: expected a ${SIZE}x${SIZE} PNG, got ${width}x${height}`);
  }
  return bytes;
}

async function renderAll(jobs) {
  const server = await startServer(jobs.map((job) => job.glb));
  // Playwright launches with a fresh temporary profile (--user-data-dir) and removes it on close.
  const browser = await chromium.launch({ executablePath: CHROMIUM, headless: true, args: CHROMIUM_ARGS });
  try {
    const page = await browser.newPage({ viewport: { width: SIZE, height: SIZE } });
    const pageErrors = [];
    page.on('pageerror', (err) => pageErrors.push(err.message));
    page.on('console', (msg) => {
      if (msg.type() === 'error') console.error(`page error: ${msg.text()}`);
    });
    await page.goto(`${server.origin}/`);
    await page.waitForFunction(() => window.thumbnailReady === true || undefined, null, { timeout: 60_000 })
      .catch((err) => { throw new Error(`render page did not start: ${pageErrors.join('; ') || err.message}`); });

    for (const [index, job] of jobs.entries()) {
      const dataUrl = await page.evaluate(
        ([url, kind]) => window.renderThumbnail(url, kind),
        [`/model/${index}.glb`, job.kind],
      ).catch((err) => { throw new Error(`${job.label}: ${err.message.split('\n')[0].replace(/^page\.evaluate: /, '')}`); });
      mkdirSync(dirname(job.out), { recursive: true });
      writeFileSync(job.out, pngBytes(dataUrl, job.label));
      console.log(`${job.kind} ${job.label} -> ${job.out}`);
    }
  } finally {
    await browser.close();
    await server.close();
  }
}

if (process.argv.length !== 3) {
  console.error('usage: node tools/content/thumbnails/render.mjs <jobs.json>');
  process.exit(2);
}
try {
  await renderAll(readJobs(process.argv[2]));
} catch (err) {
  console.error(`thumbnails: ${err.message}`);
  process.exit(1);
}
