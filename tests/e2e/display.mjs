// Opening the display case on its own in a page of the window's size, and counting the frames it draws, as
// the display end-to-end files do.
import { figuresShown, pictureWhen } from "./pixels.mjs";
import { eventually } from "./eventually.mjs";
import { pageCondition, storeSettings } from "./shell.mjs";

// Software rendering on a busy machine takes seconds for a first picture.
const PICTURE_WAIT = 30000;

// /pet of a new shell of `session` for test `t`, with `settings` stored and taken, once its one figure
// shows: { shell, pet }.
export async function openSingleDisplay(session, t, settings) {
  const { shell } = await session.startShellFor(t);
  const pet = await session.browser.newPage({ viewport: { width: 264, height: 330 } });
  t.after(() => pet.close());
  await pet.goto(shell.pet);
  await pageCondition(pet, () => window.__lumoraTest !== undefined);
  await storeSettings(pet, settings);
  await pageCondition(pet, (settings) => {
    const state = window.__lumoraTest.settings.getState();
    return Object.entries(settings).every(([key, value]) => state[key] === value);
  }, settings);
  await pictureWhen(pet, (shot) => figuresShown(shot, "single") === 1, PICTURE_WAIT);
  return { shell, pet };
}

// Frames the display scene of `page` has drawn since it opened.
export const framesDrawn = (page) => page.evaluate(() => window.__lumoraTest.sceneFramesDrawn());

// Waits until the page has drawn no frame for `quietMs`; returns the count then.
export function quietFrames(page, quietMs, timeout = 30000) {
  let last = null;
  let since = 0;
  return eventually(() => framesDrawn(page), {
    timeout, interval: 100, what: `${quietMs} ms without a frame drawn`,
    until: (count) => {
      if (count !== last) [last, since] = [count, Date.now()];
      return Date.now() - since >= quietMs;
    },
  });
}

// Frames the page draws in `seconds`: a rate, so the span is fixed rather than awaited.
export async function framesIn(page, seconds) {
  const before = await framesDrawn(page);
  await page.waitForTimeout(seconds * 1000);
  return (await framesDrawn(page)) - before;
}
