// What the import wizard's inspection box says, in Debian's Chromium against the browser shell: a model
// that requires an extension the program does not read is refused in Chinese with the advice to leave
// it out and no copy; one above the import limit is refused in the error box before it is sent; a small file
// reads in KiB with singular counts in English; and every finding the core writes for broken,
// incomplete or large files (or VRM avatars with unusable VRM data) reads in Chinese rather than in the
// core's English.
// The files are written by glTF Transform, the broken ones derived from such a file.
// Usage: LUMORA3D_BROWSER=<path to lumora3d-browser> node --test
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync, statSync, truncateSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { Document, Extension, NodeIO } from "@gltf-transform/core";
import sharp from "sharp";
import { chooseInWizard, openCustomFigures } from "./import_wizard.mjs";
import { browserSession } from "./session.mjs";
import { callCore, repoRoot } from "./shell.mjs";
import { writeVrmFixture } from "./vrm_fixtures.mjs";

const session = browserSession("lumora-findings-");
const SHIPPED_MODEL = join(repoRoot, "resources", "models", "tiny-orbit-rover-buddy", "model.glb");
const MIB = 1024 * 1024;

// An extension no viewer knows, so the program cannot read it either.
class SparkleExtension extends Extension {
  static EXTENSION_NAME = "EXT_lumora_sparkle";
  extensionName = "EXT_lumora_sparkle";
  read() {
    return this;
  }
  write() {
    return this;
  }
}
const io = new NodeIO().registerExtensions([SparkleExtension]);

// One triangle, in a scene unless `scene` is false, as a mesh unless `mesh` is false, coloured by the
// PNG `texture` when given.
function triangleDocument({ scene = true, mesh = true, texture = null } = {}) {
  const document = new Document();
  const buffer = document.createBuffer();
  const accessor = (type, values) => document.createAccessor().setType(type).setArray(new Float32Array(values)).setBuffer(buffer);
  const primitive = document.createPrimitive().setAttribute("POSITION", accessor("VEC3", [0, 0, 0, 1, 0, 0, 0, 1, 0]));
  if (texture !== null) {
    primitive.setAttribute("TEXCOORD_0", accessor("VEC2", [0, 0, 1, 0, 0, 1]));
    primitive.setMaterial(document.createMaterial().setBaseColorTexture(document.createTexture().setMimeType("image/png").setImage(texture)));
  }
  const node = document.createNode("Triangle");
  if (mesh) node.setMesh(document.createMesh().addPrimitive(primitive));
  if (scene) document.createScene().addChild(node);
  return document;
}
const glbOf = async (document) => Buffer.from(await io.writeBinary(document));

// A copy of `glb` with the 32-bit little-endian word at `offset` set to `value`.
function withWord(glb, offset, value) {
  const copy = Buffer.from(glb);
  copy.writeUInt32LE(value, offset);
  return copy;
}

// `glb` with its JSON document changed by `edit`, the chunk and file lengths following.
function withJson(glb, edit) {
  const jsonLength = glb.readUInt32LE(12);
  const json = JSON.parse(glb.subarray(20, 20 + jsonLength).toString());
  edit(json);
  const text = Buffer.from(JSON.stringify(json));
  const padded = Buffer.concat([text, Buffer.alloc((4 - (text.length % 4)) % 4, " ")]);
  const rest = glb.subarray(20 + jsonLength);
  const head = Buffer.from(glb.subarray(0, 20));
  head.writeUInt32LE(20 + padded.length + rest.length, 8);
  head.writeUInt32LE(padded.length, 12);
  return Buffer.concat([head, padded, rest]);
}

// Writes `glb` to `path` grown to `bytes` by its binary chunk (the last), which the inspection skips;
// the growth is a hole in the file, so it costs no disk.
function writeGrown(path, glb, bytes) {
  const jsonLength = glb.readUInt32LE(12);
  const binHeader = 20 + jsonLength;
  writeFileSync(path, withWord(withWord(glb, 8, bytes), binHeader, bytes - binHeader - 8));
  truncateSync(path, bytes);
}


const shownFindings = (wizard) => wizard.locator(".inspection__warning, .inspection__error");

test("in Chinese, a model requiring an extension the program cannot read is refused with which one and what helps, and no copy", async (t) => {
  const { shell, main, files } = await openCustomFigures(session, t);
  const document = await io.read(SHIPPED_MODEL);
  document.createExtension(SparkleExtension).setRequired(true);
  const source = join(files, "sparkle.glb");
  writeFileSync(source, await glbOf(document));

  const wizard = await chooseInWizard(main, source);
  await wizard.getByText("暂不支持", { exact: true }).waitFor();
  assert.deepEqual(await shownFindings(wizard).allTextContents(), [
    "模型必需的扩展暂不支持：EXT_lumora_sparkle" +
      "请在制作它的工具中去掉 EXT_lumora_sparkle 后重新导出，例如在 Blender 的 glTF 导出器中关闭对应的选项。Draco、meshopt、KTX2 压缩以及 WebP、AVIF 贴图都可以保留。",
  ]);
  const { errors } = await callCore(main, "inspect_custom_model_source", { sourcePath: source });
  assert.deepEqual(errors, ["Unsupported required extensions: EXT_lumora_sparkle"]);
  assert.equal(await wizard.getByText(errors[0]).count(), 0);
  assert.equal(await wizard.getByRole("button", { name: "复制并预览" }).count(), 0);
});

test("a file above the import limit is refused in the error box in Chinese before it is sent", async (t) => {
  const { shell, main, files } = await openCustomFigures(session, t);
  const source = join(files, "huge.glb");
  writeGrown(source, await glbOf(triangleDocument()), 201 * MIB);
  const wizard = await chooseInWizard(main, source);
  assert.equal(await wizard.getByRole("alert").locator("p").textContent(), "这个文件超过 200 MiB，自定义手办的模型最大为 200 MiB。");
  assert.equal(await wizard.locator(".inspection").count(), 0);
});

test("a small file reads in KiB with its counts in the language's form, following the language when it changes", async (t) => {
  const { shell, main, files } = await openCustomFigures(session, t);
  const source = join(files, "triangle.glb");
  // Noise, so that the picture keeps the file above a kibibyte.
  const texture = await sharp({ create: { width: 32, height: 32, channels: 3, background: "#808080", noise: { type: "gaussian", mean: 128, sigma: 40 } } }).png().toBuffer();
  writeFileSync(source, await glbOf(triangleDocument({ texture })));
  assert.ok(statSync(source).size > 1024);
  const kib = `${(statSync(source).size / 1024).toFixed(1)} KiB`;

  await chooseInWizard(main, source);
  // The dialog by its role: its name changes with the language.
  const wizard = main.getByRole("dialog");
  const facts = wizard.locator(".inspection__facts");
  await wizard.getByText("检查通过", { exact: true }).waitFor();
  assert.equal(await facts.textContent(), `${kib} · 1 个网格 · 1 个三角面`);
  // As the header's language switch does, which the wizard covers.
  await main.evaluate(() => window.__lumoraTest.settings.getState().setLanguage("en"));
  await wizard.getByText("Ready", { exact: true }).waitFor();
  assert.equal(await facts.textContent(), `${kib} · 1 mesh · 1 triangle`);
  await wizard.getByRole("button", { name: "Copy and Preview" }).waitFor();
});

test("every finding of a broken, incomplete or large file reads in Chinese, not in the core's words", async (t) => {
  const { shell, main, files } = await openCustomFigures(session, t);
  const glb = await glbOf(triangleDocument());
  const jsonLength = glb.readUInt32LE(12);
  const invalidJson = Buffer.from(glb);
  invalidJson.write("x", 20);
  const badBones = join(files, "bad-bones.vrm");
  await writeVrmFixture("vrm1-bad-bones", badBones);
  const cases = {
    "cut inside its header": glb.subarray(0, 8),
    "another format renamed, of an older version": withWord(withWord(glb, 0, 0x20202020), 4, 1),
    "cut short": glb.subarray(0, glb.length - 4),
    "a chunk past the declared length": withWord(glb.subarray(0, glb.length - 4), 8, glb.length - 4),
    "a chunk of unaligned length": withWord(glb, 12, jsonLength + 1),
    "a chunk header cut short": withWord(glb.subarray(0, 16), 8, 16),
    "no JSON chunk": withWord(glb, 16, 0x004e4942),
    "JSON that does not parse": invalidJson,
    "no asset version": withJson(glb, (json) => delete json.asset.version),
    "an older asset version": withJson(glb, (json) => (json.asset.version = "1.0")),
    "a buffer in another file": withJson(glb, (json) => (json.buffers[0].uri = "triangle.bin")),
    "no scene": await glbOf(triangleDocument({ scene: false })),
    "no mesh": await glbOf(triangleDocument({ mesh: false })),
    "a humanoid bone naming no node": readFileSync(badBones),
  };
  const sources = Object.entries(cases).map(([name, bytes]) => {
    const path = join(files, `${name}.glb`);
    writeFileSync(path, bytes);
    return [name, path];
  });
  // (A file above the import limit is refused before it is sent, above.)
  for (const [name, bytes] of [["above 80 MiB", 81 * MIB], ["above 150 MiB", 151 * MIB]]) {
    const path = join(files, `${name}.glb`);
    writeGrown(path, glb, bytes);
    sources.push([name, path]);
  }

  for (const [name, source] of sources) {
    const { warnings, errors } = await callCore(main, "inspect_custom_model_source", { sourcePath: source });
    const core = [...warnings, ...errors];
    assert.ok(core.length > 0, `${name}: the core found nothing`);
    const wizard = await chooseInWizard(main, source);
    await wizard.locator(".inspection").waitFor();
    const shown = await shownFindings(wizard).allTextContents();
    assert.equal(shown.length, core.length, `${name}: ${shown.join(" | ")}`);
    shown.forEach((text, index) => {
      assert.ok(!text.includes(core[index]), `${name}: "${core[index]}" is shown in the core's words`);
      assert.match(text, /[\u4e00-\u9fff]/, `${name}: "${text}" is not Chinese`);
    });
    await wizard.getByRole("button", { name: "关闭" }).click();
    await wizard.waitFor({ state: "detached" });
  }
});
