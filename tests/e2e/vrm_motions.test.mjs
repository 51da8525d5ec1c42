// A VRM avatar plays a VRM Animation the user added to it: with the wave named for the click, a click
// on the figure lifts its right arm (the picture's left side, as the avatar faces the user) while its
// left side stays, and the arm comes back down when the motion has played. Judged from pictures of /pet
// in Debian's Chromium against the browser shell; the eyes do not follow the pointer, so that the head
// stays as it is while the click's pointer rests on the figure.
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

// The two sides of `shot` about column `axis`, each as a picture of its own read outwards from the axis,
// so that a symmetric figure's two sides are alike.
function sides(shot, axis) {
  const width = Math.min(axis, shot.width - axis);
  const [left, right] = [new Uint8Array(width * shot.height * 4), new Uint8Array(width * shot.height * 4)];
  for (let y = 0; y < shot.height; y += 1) {
    for (let x = 0; x < width; x += 1) {
      const at = (y * width + x) * 4;
      left.set(shot.rgba.subarray((y * shot.width + axis - 1 - x) * 4, (y * shot.width + axis - x) * 4), at);
      right.set(shot.rgba.subarray((y * shot.width + axis + x) * 4, (y * shot.width + axis + x + 1) * 4), at);
    }
  }
  return { left: { width, height: shot.height, rgba: left }, right: { width, height: shot.height, rgba: right } };
}

function dressPixels({ rgba }) {
  let count = 0;
  for (let i = 0; i < rgba.length; i += 4) if (rgba[i + 3] >= 24 && rgba[i + 2] > 200 && rgba[i] < 120 && rgba[i + 1] > 100) count += 1;
  return count;
}

test("a VRM figure whose click plays an added motion lifts its right arm during the reaction and lowers it after", async (t) => {
  const work = mkdtempSync(join(tmpdir(), "lumora-vrm-motion-"));
  t.after(() => rmSync(work, { recursive: true, force: true }));
  const avatarFile = join(work, "avatar.vrm");
  const waveFile = join(work, "wave.vrma");
  await writeVrmFixture("vrm1", avatarFile);
  await writeVrmFixture("vrma-wave", waveFile);

  const { pet } = await openSingleDisplay(session, t, { language: "zh", ...CALM_DISPLAY, displayBaseEnabled: false, eyesFollowPointer: false });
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

  // The avatar stands symmetric, its arms lowered; its right arm is on the picture's left. Its blue dress
  // tells it from the figure before it and the loading ring.
  await pictureWhen(pet, (shot) => dressPixels(shot) > 1500, PICTURE_WAIT);
  const rest = await settledPicture(pet, 2000, PICTURE_WAIT);
  const figure = drawnBounds(rest);
  const axis = Math.round((figure.left + figure.right) / 2);
  const asymmetry = (shot) => pictureDifference(sides(shot, axis).left, sides(shot, axis).right);
  assert.ok(asymmetry(rest) < 0.1, `the avatar stands askew at rest: ${asymmetry(rest)}`);

  // During the reaction the figure holds its place (no bob), so each side is judged against itself at rest.
  await pet.mouse.click(axis, Math.round(figure.top + (figure.bottom - figure.top) / 3));
  const atRest = sides(rest, axis);
  let seen = null;
  await pictureWhen(pet, (shot) => {
    const now = sides(shot, axis);
    seen = { rightArm: pictureDifference(atRest.left, now.left), leftArm: pictureDifference(atRest.right, now.right) };
    return seen.rightArm > 0.12 && seen.leftArm < 0.08;
  }, PICTURE_WAIT).catch(() => assert.fail(`the right arm never moved on its own: last ${JSON.stringify(seen)}`));

  // Then the arm comes down again: the figure is symmetric once more (its bob and blinks are too).
  await pageCondition(pet, () => !window.__lumoraTest.settings.getState().isInteracting, undefined, { timeout: PICTURE_WAIT });
  let last = null;
  await pictureWhen(pet, (shot) => (last = asymmetry(shot)) < 0.1, PICTURE_WAIT).catch(() =>
    assert.fail(`the right arm stayed up: ${last} of the picture unlike its mirror`),
  );
});
