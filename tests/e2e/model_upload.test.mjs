// Users' models picked in the browser's own file picker reach the browser shell as one streamed upload:
// a 150 MiB model imported while the shell stays small, uploads cut off (the wizard closed midway, a raw
// client that stops, or one that never reads the answer) leaving nothing in staging, the answer shaped as
// the path import's, and what cannot be taken refused with one text. A motion uploaded into a figure whose
// answer nobody reads is given back the same way.
// Usage: LUMORA3D_BROWSER=<path to lumora3d-browser> node --test
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { createReadStream, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, watch } from "node:fs";
import net from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { writeGrownModel } from "./grown_model.mjs";
import { chooseInWizard, copyForPreview, openCustomFigures, PREVIEW_WAIT, stagedCopies } from "./import_wizard.mjs";
import { residentLimitMB, watchResident } from "./memory.mjs";
import { browserSession } from "./session.mjs";
import { callCore, repoRoot } from "./shell.mjs";
import { eventually } from "./eventually.mjs";
import { writeVrmFixture } from "./vrm_fixtures.mjs";

const session = browserSession("lumora-upload-");
const SHIPPED_MODEL = join(repoRoot, "resources", "models", "tiny-orbit-rover-buddy", "model.glb");
const files = mkdtempSync(join(tmpdir(), "lumora-upload-files-"));
// Past the 150 MiB from which the wizard asks for a confirmation; made once for the file's tests.
const LARGE_MODEL = join(files, "Rover Buddy XL.glb");
before(() => writeGrownModel(SHIPPED_MODEL, LARGE_MODEL, 151 * 1024 * 1024));
after(() => rmSync(files, { recursive: true, force: true }));


const stagedBecome = (dataDir, count, what) =>
  eventually(() => stagedCopies(dataDir), { until: (copies) => copies.length === count, what });

function sha256Of(path) {
  return new Promise((resolve, reject) => {
    const hash = createHash("sha256");
    createReadStream(path).on("data", (chunk) => hash.update(chunk)).on("end", () => resolve(hash.digest("hex"))).on("error", reject);
  });
}

// The panel on the custom figures section, with the shell's origin and token for requests of the test's own.
async function openSection(t) {
  const opened = await openCustomFigures(session, t);
  const address = new URL(opened.shell.main);
  return { ...opened, origin: address.origin, token: address.searchParams.get("token") };
}

test("a 150 MiB model picked in the browser is imported while the shell stays small", { timeout: 240000 }, async (t) => {
  const { shell, main, dataDir } = await openSection(t);
  const limit = residentLimitMB(shell.child.pid, 48);
  const watch = watchResident(shell.child.pid);
  const wizard = await chooseInWizard(main, LARGE_MODEL);
  await wizard.getByText("检查通过，有提示", { exact: true }).waitFor({ timeout: 120000 });
  const peak = watch.stop();
  t.diagnostic(`the shell's resident memory peaked at ${peak.toFixed(1)} MB while the file arrived (limit ${limit.toFixed(1)} MB)`);
  assert.ok(peak < limit, `the shell grew to ${peak.toFixed(1)} MB`);
  assert.equal(stagedCopies(dataDir).length, 1);

  // The same box as for a file the desktop's dialog gave: held back until the size is confirmed.
  await wizard.getByText("文件超过 150 MiB，需要确认后才能导入", { exact: false }).waitFor();
  const copy = wizard.getByRole("button", { name: "复制并预览" });
  assert.equal(await copy.isDisabled(), true);
  await wizard.getByRole("checkbox").check();
  await copyForPreview(wizard);
  assert.equal(await wizard.getByRole("textbox", { name: "名称" }).inputValue(), "Rover Buddy XL");
  await wizard.getByRole("button", { name: "保存到自定义手办" }).click();
  await wizard.getByText("手办已保存").waitFor({ timeout: PREVIEW_WAIT });

  const [record] = await callCore(main, "list_custom_figures");
  assert.equal(record.sourceFileName, "Rover Buddy XL.glb");
  assert.equal(record.bytes, statSync(LARGE_MODEL).size);
  assert.equal(record.sha256, await sha256Of(LARGE_MODEL));
  assert.deepEqual(stagedCopies(dataDir), []);
});

test("a wizard closed while the file is being sent leaves nothing behind, and commands are answered meanwhile", { timeout: 120000 }, async (t) => {
  const { shell, main, dataDir } = await openSection(t);
  // Sent slowly, so that the wizard is surely closed midway.
  const devtools = await main.context().newCDPSession(main);
  await devtools.send("Network.enable");
  await devtools.send("Network.emulateNetworkConditions", { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: 4 << 20 });
  const wizard = await chooseInWizard(main, LARGE_MODEL);
  await wizard.getByText("正在读入并检查文件…", { exact: false }).waitFor();
  await stagedBecome(dataDir, 1, "the upload's staging folder");
  assert.equal(await wizard.getByText("正在读入并检查文件…", { exact: false }).isVisible(), true, "the file arrived before the close");
  // Written on the connection's own worker, the file holds up no command meanwhile.
  assert.deepEqual(await callCore(main, "list_custom_figures"), []);
  assert.equal(await wizard.getByText("正在读入并检查文件…", { exact: false }).isVisible(), true, "the file arrived before the command's answer");
  await wizard.getByRole("button", { name: "关闭" }).click();
  await wizard.waitFor({ state: "detached" });
  await stagedBecome(dataDir, 0, "the staging folder to go");
  assert.deepEqual(await callCore(main, "list_custom_figures"), []);
});

// Starts an upload of `bytes` as a raw client to `target` (the endpoint and its query) and sends the first
// `sendBytes` of them; the socket, whose answer the test never reads.
function rawUpload({ origin, token }, bytes, sendBytes, target = "upload-model?name=cut.glb") {
  const port = Number(new URL(origin).port);
  const socket = net.connect(port, "127.0.0.1");
  socket.on("error", () => {});
  socket.write(`POST /ipc/${target} HTTP/1.1\r\nHost: 127.0.0.1:${port}\r\nOrigin: ${origin}\r\n` +
    `X-Lumora-Token: ${token}\r\nContent-Length: ${bytes.length}\r\n\r\n`);
  return new Promise((resolve) => socket.write(bytes.subarray(0, sendBytes), () => resolve(socket)));
}

test("an upload cut off midway, or whose answer nobody reads, leaves nothing in staging", async (t) => {
  const opened = await openSection(t);
  const model = readFileSync(SHIPPED_MODEL);

  const midway = await rawUpload(opened, model, model.length / 2);
  await stagedBecome(opened.dataDir, 1, "the upload's staging folder");
  midway.destroy();
  await stagedBecome(opened.dataDir, 0, "the cut upload's folder to go");

  // Sent whole and gone at once: the shell finishes the import (its prepared.json appears, which a watch
  // set before the body went out sees however briefly it lasts) but cannot deliver the answer, and gives
  // the import back.
  const whole = await rawUpload(opened, model, 0);
  await stagedBecome(opened.dataDir, 1, "the upload's staging folder");
  const written = [];
  const watcher = watch(join(opened.dataDir, "custom-models", ".staging", stagedCopies(opened.dataDir)[0]), (_event, name) => written.push(name));
  t.after(() => watcher.close());
  await new Promise((resolve) => whole.write(model, resolve));
  whole.destroy();
  await eventually(() => written.includes("prepared.json"), { what: "the import to be finished" });
  await stagedBecome(opened.dataDir, 0, "the undelivered import to be given back");
});

// As the model's: the shell adds the motion (the finished file appears in the figure's motions folder) but
// cannot deliver the answer, so the page was never told, and the figure gives the motion back.
test("a motion upload whose answer nobody reads is taken back out of its figure", async (t) => {
  const opened = await openSection(t);
  const staged = await callCore(opened.main, "import_custom_model", { sourcePath: await writeVrmFixture("vrm1", join(files, "Lumi.vrm")) });
  const { id } = await callCore(opened.main, "save_custom_figure_metadata", {
    operationId: staged.operationId, name: "Lumi", description: "", displayConfig: {},
  });
  const wave = readFileSync(await writeVrmFixture("vrma-wave", join(files, "wave.vrma")));
  const motions = join(opened.dataDir, "custom-models", id, "motions");
  const socket = await rawUpload(opened, wave, 0, `upload-motion?figure=${id}&name=wave.vrma`);
  await eventually(() => readdirSync(motions), { until: (names) => names.length === 1, what: "the upload's pending file" });
  const written = [];
  const watcher = watch(motions, (_event, name) => written.push(name));
  t.after(() => watcher.close());
  await new Promise((resolve) => socket.write(wave, resolve));
  socket.destroy();
  await eventually(() => written.some((name) => name.endsWith(".vrma")), { what: "the motion to be put in place" });
  const [record] = await eventually(() => callCore(opened.main, "list_custom_figures"), {
    until: ([figure]) => figure.motions === undefined, what: "the undelivered motion to be given back",
  });
  assert.equal(record.id, id);
  assert.deepEqual(readdirSync(motions), []);
});

test("the upload answers as the path import does, and refuses with one text what it cannot take", async (t) => {
  const { main, dataDir, origin, token } = await openSection(t);
  const upload = (name, body, headers = {}) =>
    fetch(`${origin}/ipc/upload-model?name=${encodeURIComponent(name)}`, {
      method: "POST",
      headers: { Origin: origin, "X-Lumora-Token": token, "Content-Type": "application/octet-stream", ...headers },
      body,
      duplex: "half",
    }).then(async (response) => ({ status: response.status, text: await response.text() }));

  const uploaded = await upload("Rover Buddy.glb", readFileSync(SHIPPED_MODEL));
  assert.equal(uploaded.status, 200);
  const { result } = JSON.parse(uploaded.text);
  const copied = await callCore(main, "import_custom_model", { sourcePath: SHIPPED_MODEL });
  assert.deepEqual(Object.keys(result), Object.keys(copied));
  assert.equal(result.sourceFileName, "Rover Buddy.glb");
  assert.equal(result.sha256, copied.sha256);
  assert.deepEqual(result.inspection, copied.inspection);
  const prepared = (answer) => Object.keys(JSON.parse(readFileSync(join(dataDir, "custom-models", ".staging", answer.operationId, "prepared.json"), "utf8")));
  assert.deepEqual(prepared(result), prepared(copied));
  for (const answer of [result, copied]) await callCore(main, "cancel_custom_model_import", { operationId: answer.operationId });

  const blocked = JSON.parse((await upload("notes.glb", "these are not a model's bytes")).text);
  assert.equal(blocked.result.operationId, null);
  assert.equal(blocked.result.inspection.classification, "invalid");

  const refused = [
    ["another kind of file", upload("figure.gltf", "{}"), 200, JSON.stringify({ ok: false, error: "Select a .glb or .vrm file" })],
    ["without the token", upload("a.glb", "x", { "X-Lumora-Token": "" }), 403, "Forbidden"],
    ["of unstated length", upload("a.glb", new Blob(["glTF"]).stream()), 411, "A request body must state its length"],
  ];
  for (const [what, answer, status, text] of refused) assert.deepEqual(await answer, { status, text }, what);
  assert.deepEqual(stagedCopies(dataDir), []);
});
