// VRM avatars on the display case, in Debian's Chromium against the browser shell: the fixture avatar
// as VRM 1.0 and as VRM 0.x, imported as custom figures, judged from the pixels: it faces the user, its
// arms hang beside it, it blinks, its hair swings after a rotation drag and comes to rest; an avatar with
// broken VRM data still shows as a figure.
// Usage: LUMORA3D_BROWSER=<path to lumora3d-browser> node --test
import { after, test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { openSingleDisplay } from "./display.mjs";
import { eventually } from "./eventually.mjs";
import { drawnBounds, figuresShown, picture, pictureDifference, pictureWhen, settledPicture } from "./pixels.mjs";
import { browserSession } from "./session.mjs";
import { callCore, pageCondition, storeSettings } from "./shell.mjs";
import { writeVrmFixture } from "./vrm_fixtures.mjs";

const session = browserSession("lumora-vrm-");
// The user's own files, where the fixtures are written for import.
const files = mkdtempSync(join(tmpdir(), "lumora-vrm-files-"));
after(() => rmSync(files, { recursive: true, force: true }));
// Software rendering of a figure takes a while a picture.
const PICTURE_WAIT = 30000;
// Nothing on the stage but the figure, still: no base, no effects, no turning.
const BARE_STAGE = { displayBaseEnabled: false, displayEffectEnabled: false, autoRotate: false, autoRotatePreferenceSet: true };

// The avatar's pupils: dark violet, bluer than red, unlike its dark outlines (redder than blue).
const isPupil = (r, g, b) => r < 110 && g < 90 && b < 140 && b > r + 8 && b > g + 20;

// Pupil pixels of `shot` in the top half of the drawn figure.
function pupilPixels(shot) {
  const box = drawnBounds(shot);
  if (box === null) return 0;
  let count = 0;
  for (let y = box.top; y < (box.top + box.bottom) / 2; y += 1) {
    for (let x = box.left; x <= box.right; x += 1) {
      const i = (y * shot.width + x) * 4;
      if (shot.rgba[i + 3] >= 200 && isPupil(shot.rgba[i], shot.rgba[i + 1], shot.rgba[i + 2])) count += 1;
    }
  }
  return count;
}

// Imports the fixture of `kind` through the core as a custom figure; its record.
async function importAvatar(pet, kind) {
  const source = join(files, `${kind}.vrm`);
  await writeVrmFixture(kind, source);
  const preview = await callCore(pet, "import_custom_model", { sourcePath: source });
  return callCore(pet, "save_custom_figure_metadata", {
    operationId: preview.operationId, name: kind, description: "", displayConfig: {},
  });
}

// Imports the fixture of `kind` and shows it on `pet`: { record, shot } with the picture once the
// figure shown before has given way and the avatar has settled.
async function showAvatar(pet, kind) {
  const before = await picture(pet);
  const record = await importAvatar(pet, kind);
  await storeSettings(pet, {
    currentPet: { id: record.id, name: record.name, rarity: "LOCAL", modelPath: "", animations: {}, displayConfig: record.displayConfig, sourceKind: "custom" },
  });
  await pageCondition(pet, (id) => window.__lumoraTest.settings.getState().currentPet.id === id, record.id);
  await pictureWhen(pet, (shot) => pictureDifference(before, shot) > 0.5, PICTURE_WAIT);
  return { record, shot: await settledPicture(pet, 2000, PICTURE_WAIT) };
}

async function openAvatar(t, kind) {
  const { pet } = await openSingleDisplay(session, t, BARE_STAGE);
  return { pet, ...(await showAvatar(pet, kind)) };
}

// The columns from `left` to `right` of `shot`, as a picture of its own.
function cropped(shot, left, right) {
  const [from, to] = [Math.round(left), Math.round(right)];
  const width = to - from;
  const rgba = new Uint8Array(width * shot.height * 4);
  for (let y = 0; y < shot.height; y += 1) rgba.set(shot.rgba.subarray((y * shot.width + from) * 4, (y * shot.width + to) * 4), y * width * 4);
  return { width, height: shot.height, rgba };
}

// The figure's box and its centre column.
function figureBox(shot) {
  const box = drawnBounds(shot);
  assert.ok(box !== null && box.count > 2000, "no figure drawn");
  return { ...box, height: box.bottom - box.top + 1, centre: (box.left + box.right) / 2 };
}

// Figure pixels in the rows where a T-pose avatar holds its hands (half its height up from its feet)
// farther from its middle than a third of its height: a T-pose reaches twice as far out.
function pixelsWhereTPoseHandsWouldBe(shot) {
  const box = figureBox(shot);
  let count = 0;
  for (let y = Math.round(box.bottom - 0.6 * box.height); y <= box.bottom - 0.42 * box.height; y += 1) {
    for (let x = box.left; x <= box.right; x += 1) {
      if (Math.abs(x - box.centre) > box.height / 3 && shot.rgba[(y * shot.width + x) * 4 + 3] >= 24) count += 1;
    }
  }
  return count;
}

// The avatar's hair colour (pink), where the twin tails hang beside the face and body.
const isHair = (r, g, b) => r > 180 && g > 60 && g < 150 && b > 110 && b < 200 && r - g > 80;

// The middle of the hair pixels of `shot`: it shifts by pixels while a strand swings, and by a fraction
// of one as the breath moves the head (an outline's pixels then flicker, its middle hardly moves).
function hairCentre(shot) {
  let [x, y, count] = [0, 0, 0];
  for (let i = 0; i < shot.width * shot.height; i += 1) {
    const [r, g, b, a] = shot.rgba.subarray(i * 4, i * 4 + 4);
    if (a >= 200 && isHair(r, g, b)) [x, y, count] = [x + (i % shot.width), y + Math.floor(i / shot.width), count + 1];
  }
  return { x: x / count, y: y / count };
}

// How far the hair's middle was from where it settles while swinging (at least), and moves between two
// pictures at rest (at most), in pixels.
const HAIR_SWING = 1.5;
const HAIR_AT_REST = 0.4;
const hairShift = (a, b) => Math.hypot(a.x - b.x, a.y - b.y);

for (const kind of ["vrm1", "vrm0"]) {
  test(`a ${kind === "vrm1" ? "VRM 1.0" : "VRM 0.x"} avatar faces the user with its arms lowered, and blinks`, async (t) => {
    const { pet, shot } = await openAvatar(t, kind);
    const pupils = pupilPixels(shot);
    assert.ok(pupils > 30, `only ${pupils} pupil pixels: the avatar does not face the user`);
    assert.equal(pixelsWhereTPoseHandsWouldBe(shot), 0, "figure pixels where T-pose hands would be");
    // Seen once shut (the lids over the pupils), then open again.
    const pupilsSeen = (seen) => `${pupilPixels(seen)} pupil pixels of ${pupils}`;
    await eventually(() => picture(pet), {
      timeout: 40000, interval: 0, what: "a blink", until: (seen) => pupilPixels(seen) < 0.3 * pupils, describe: pupilsSeen,
    });
    await eventually(() => picture(pet), {
      timeout: 10000, interval: 0, what: "the eyes open again", until: (seen) => pupilPixels(seen) > 0.8 * pupils, describe: pupilsSeen,
    });
  });
}

test("the hair swings after a rotation drag and comes to rest", async (t) => {
  const { pet, shot } = await openAvatar(t, "vrm1");
  const box = figureBox(shot);
  const at = { x: box.centre, y: box.top + 0.6 * box.height };
  await pet.keyboard.down("Control");
  await pet.mouse.move(at.x, at.y);
  await pet.mouse.down();
  for (let step = 1; step <= 6; step += 1) await pet.mouse.move(at.x + 15 * step, at.y);
  await pet.mouse.up();
  // The figure holds the turn it was given; only the hair goes on moving, then comes to rest. The swing is
  // judged by how far the hair was from where it settles, from the moment of the release on (a loaded
  // machine draws few frames of the swing), not by the step between two pictures taken at chance moments.
  const centres = [hairCentre(await picture(pet))];
  await pet.keyboard.up("Control");
  await pageCondition(pet, () => !window.__lumoraTest.settings.getState().isInteracting);
  const steps = () => centres.slice(1).map((centre, k) => hairShift(centres[k], centre));
  await eventually(async () => centres.push(hairCentre(await picture(pet))), {
    timeout: 20000, interval: 200, what: "the hair at rest",
    until: () => centres.length >= 5 && steps().slice(-3).every((move) => move <= HAIR_AT_REST),
    describe: () => steps().map((move) => move.toFixed(2)).join(", "),
  });
  const settled = centres.at(-1);
  const swings = centres.map((centre) => hairShift(centre, settled));
  assert.ok(Math.max(...swings) >= HAIR_SWING, `the hair hardly moved after the drag: ${swings.map((move) => move.toFixed(2)).join(", ")} px from where it settled`);
});

for (const [kind, broken] of [["vrm1-bad-bones", "humanoid"], ["vrm1-bad-mtoon", "MToon data"]]) test(`an avatar whose ${broken} is broken shows as a plain figure, with one warning`, async (t) => {
  const { pet } = await openSingleDisplay(session, t, BARE_STAGE);
  const warnings = [];
  pet.on("console", (message) => {
    if (message.text().includes("VRM data cannot be used")) warnings.push(message.text());
  });
  const { shot } = await showAvatar(pet, kind);
  assert.equal(figuresShown(shot, "single"), 1);
  // Drawn as its file holds it: in the T-pose, with nothing of the avatar's life.
  assert.ok(pixelsWhereTPoseHandsWouldBe(shot) > 0, "the broken avatar was posed as a VRM");
  assert.equal(warnings.length, 1, warnings.join("\n"));
});

test("the showcase shows each avatar, one of them twice, each as its own instance facing the user", async (t) => {
  const { pet } = await openSingleDisplay(session, t, BARE_STAGE);
  await pet.setViewportSize({ width: 560, height: 330 });
  // From the single view of the first avatar, which the showcase shows first again.
  const first = (await showAvatar(pet, "vrm1")).record;
  const second = await importAvatar(pet, "vrm0");
  await storeSettings(pet, { displayMode: "showcase", showcasePetIds: [first.id, second.id, first.id] });
  const thirds = (shot) => [0, 1, 2].map((third) => pupilPixels(cropped(shot, (third * shot.width) / 3, ((third + 1) * shot.width) / 3)));
  const shot = await pictureWhen(pet, (seen) => figuresShown(seen, "showcase") === 3 && thirds(seen).every((pupils) => pupils > 10), PICTURE_WAIT,
    (seen) => `${figuresShown(seen, "showcase")} figures, pupils ${thirds(seen).join(", ")}`);
  assert.ok(pixelsWhereTPoseHandsWouldBe(cropped(shot, 0, shot.width / 3)) === 0, "the first avatar holds its arms out");
});
