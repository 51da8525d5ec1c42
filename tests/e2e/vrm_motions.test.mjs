// A VRM avatar plays a VRM Animation the user added to it: with the wave named for the click, a click
// on the figure lifts its right arm (the picture's left side, as the avatar faces the user) while its
// left side stays, and the arm comes back down when the motion has played. Judged from pictures of /pet
// in Debian's Chromium against the browser shell.
// Usage: LUMORA3D_BROWSER=<path to lumora3d-browser> node --test vrm_motions.test.mjs
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { openSingleDisplay } from "./display.mjs";
import { CALM_DISPLAY } from "./panel.mjs";
import { drawnBounds, pictureDifference, pictureWhen, settledPicture } from "./pixels.mjs";
import { browserSession } from "./session.mjs";
import { callCore, pageCondition, storeSettings } from "./shell.mjs";
import { writeVrmFixture } from "./vrm_fixtures.mjs";

// Software rendering of a skinned avatar takes a while a picture.
const PICTURE_WAIT = 30000;
const session = browserSession("lumora-vrm-motions-");

// The part of `shot` left (or right) of column `split`, as a picture of its own.
function side(shot, split, which) {
  const [from, to] = which === "left" ? [0, split] : [split, shot.width];
  const width = to - from;
  const rgba = new Uint8Array(width * shot.height * 4);
  for (let y = 0; y < shot.height; y += 1) {
    rgba.set(shot.rgba.subarray((y * shot.width + from) * 4, (y * shot.width + to) * 4), y * width * 4);
  }
  return { width, height: shot.height, rgba };
}

test("a VRM figure whose click plays an added motion lifts its right arm during the reaction and lowers it after", async (t) => {
  const work = mkdtempSync(join(tmpdir(), "lumora-vrm-motion-"));
  t.after(() => rmSync(work, { recursive: true, force: true }));
  const avatarFile = join(work, "avatar.vrm");
  const waveFile = join(work, "wave.vrma");
  await writeVrmFixture("vrm1", avatarFile);
  await writeVrmFixture("vrma-wave", waveFile);

  const { pet } = await openSingleDisplay(session, t, { language: "zh", ...CALM_DISPLAY, displayBaseEnabled: false });
  const preview = await callCore(pet, "import_custom_model", { sourcePath: avatarFile });
  const saved = await callCore(pet, "save_custom_figure_metadata", {
    operationId: preview.operationId, name: "Lumi", description: "", displayConfig: {},
  });
  const withMotion = await callCore(pet, "add_custom_figure_motion", { id: saved.id, path: waveFile });
  assert.equal(withMotion.motions.length, 1);
  const react = `motion:${withMotion.motions[0].id}`;
  const record = await callCore(pet, "update_custom_figure_metadata", {
    id: saved.id, name: saved.name, description: "", displayConfig: saved.displayConfig, animations: { react },
  });
  assert.deepEqual(record.animations, { react });
  await storeSettings(pet, {
    currentPet: { id: record.id, name: record.name, rarity: "LOCAL", modelPath: "", animations: {}, displayConfig: record.displayConfig, sourceKind: "custom" },
  });
  // The display case opens anew on the stored figure, reading its record with the chosen reaction.
  await pet.reload();
  await pageCondition(pet, (react) => window.__lumoraTest?.settings.getState().currentPet.animations.react === react, react);

  const rest = await settledPicture(pet, 2000, PICTURE_WAIT);
  const figure = drawnBounds(rest);
  const split = Math.round((figure.left + figure.right) / 2);
  const change = (shot) => ({
    rightArm: pictureDifference(side(rest, split, "left"), side(shot, split, "left")),
    leftArm: pictureDifference(side(rest, split, "right"), side(shot, split, "right")),
  });

  await pet.mouse.click(split, Math.round(figure.top + (figure.bottom - figure.top) / 3));
  let seen = null;
  await pictureWhen(pet, (shot) => {
    seen = change(shot);
    return seen.rightArm > 0.15 && seen.rightArm > 2 * seen.leftArm;
  }, PICTURE_WAIT).catch(() => assert.fail(`the right arm never moved on its own: last ${JSON.stringify(seen)}`));

  await pageCondition(pet, () => !window.__lumoraTest.settings.getState().isInteracting, undefined, { timeout: PICTURE_WAIT });
  const after = change(await settledPicture(pet, 2000, PICTURE_WAIT));
  assert.ok(after.rightArm < 0.08, `the right arm did not come back: ${JSON.stringify(after)}`);
});
