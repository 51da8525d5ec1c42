import { describe, expect, it } from "vitest";
import { describeCoreError, describeFinding, describeFindings } from "./findingText";
import { texts, type Language } from "../../text";

type AdviceKey = keyof ReturnType<typeof texts>["fileFindings"]["advice"];

const PARSER_MESSAGE = "parse error at line 1, column 10: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal";

// The texts exactly as the core writes them (src/commands/custom_figures/glb_check.cpp and
// import_staging.cpp), with what each reads in both languages and the advice it carries.
const CASES: { core: string; zh: string; en: string; advice: AdviceKey | null }[] = [
  {
    core: "File is above the recommended 80 MiB range",
    zh: "文件超过建议的 80 MiB，导入后可能占用较多内存",
    en: "The file is larger than the recommended 80 MiB and may use a lot of memory",
    advice: "makeSmaller",
  },
  {
    core: "File is above 150 MiB and requires explicit confirmation",
    zh: "文件超过 150 MiB，需要确认后才能导入",
    en: "The file is larger than 150 MiB and is imported only after you confirm",
    advice: "makeSmaller",
  },
  {
    core: "File exceeds the 209715200 byte import limit",
    zh: "文件超过 200.0 MiB（209,715,200 字节）的导入上限，无法导入",
    en: "The file is larger than the import limit of 200.0 MiB (209,715,200 bytes)",
    advice: "makeSmaller",
  },
  {
    core: "GLB header is shorter than 12 bytes: unexpected end of file",
    zh: "文件头不足 12 字节（unexpected end of file）",
    en: "The file's header is shorter than 12 bytes (unexpected end of file)",
    advice: "exportAgain",
  },
  { core: "Expected GLB magic glTF", zh: "文件开头没有 GLB 标识“glTF”", en: "The file does not begin with the GLB mark “glTF”", advice: "exportAgain" },
  {
    core: "Expected glTF 2.0, received version 1",
    zh: "文件是 glTF 1 版本，只支持 glTF 2.0",
    en: "The file is glTF version 1; only glTF 2.0 is supported",
    advice: "exportGltf2",
  },
  {
    core: "GLB declared 1000 bytes but file has 14029",
    zh: "文件头声明 1,000 字节，实际文件只有 14,029 字节",
    en: "The header declares 1,000 bytes, but the file has 14,029",
    advice: "exportAgain",
  },
  { core: "GLB has a truncated chunk header", zh: "GLB 的数据块头部不完整", en: "A GLB chunk header is cut short", advice: "exportAgain" },
  {
    core: "GLB chunk at 1212 is not 4-byte aligned",
    zh: "位于第 1,212 字节的 GLB 数据块没有按 4 字节对齐",
    en: "The GLB chunk at byte 1,212 is not aligned to 4 bytes",
    advice: "exportAgain",
  },
  {
    core: "GLB chunk at 12 exceeds the declared file length",
    zh: "位于第 12 字节的 GLB 数据块超出了文件头声明的长度",
    en: "The GLB chunk at byte 12 runs past the length the header declares",
    advice: "exportAgain",
  },
  { core: "GLB JSON chunk is too large", zh: "GLB 的 JSON 数据块过大", en: "The GLB's JSON chunk is too large", advice: null },
  {
    core: "GLB JSON chunk has more than 1000000 values",
    zh: "GLB 的 JSON 数据块包含超过 1,000,000 个值",
    en: "The GLB's JSON chunk holds more than 1,000,000 values",
    advice: null,
  },
  {
    core: `GLB JSON chunk is invalid: ${PARSER_MESSAGE}`,
    zh: `GLB 的 JSON 数据块无效：${PARSER_MESSAGE}`,
    en: `The GLB's JSON chunk is invalid: ${PARSER_MESSAGE}`,
    advice: "exportAgain",
  },
  { core: "GLB has no JSON chunk", zh: "GLB 中没有 JSON 数据块", en: "The GLB has no JSON chunk", advice: "exportAgain" },
  {
    core: "Expected asset.version 2.0, received missing",
    zh: "模型没有注明 asset.version，应为 2.0",
    en: "The model does not state its asset.version, which must be 2.0",
    advice: "exportGltf2",
  },
  {
    core: "Expected asset.version 2.0, received 2.1",
    zh: "模型的 asset.version 是 2.1，应为 2.0",
    en: "The model's asset.version is 2.1, but it must be 2.0",
    advice: "exportGltf2",
  },
  {
    core: "Expected asset.version 2.0, received 10000",
    zh: "模型的 asset.version 是 10000，应为 2.0",
    en: "The model's asset.version is 10000, but it must be 2.0",
    advice: "exportGltf2",
  },
  { core: "GLB contains no scenes", zh: "模型中没有场景", en: "The model contains no scene", advice: "includeMeshes" },
  { core: "GLB contains no meshes", zh: "模型中没有网格", en: "The model contains no mesh", advice: "includeMeshes" },
  {
    core: "Unsupported required extensions: KHR_materials_variants, khr_texture_basisu",
    zh: "模型必需的扩展暂不支持：KHR_materials_variants, khr_texture_basisu",
    en: "The model requires extensions that are not supported: KHR_materials_variants, khr_texture_basisu",
    advice: "withoutExtensions",
  },
  {
    core: "GLB relies on external buffers or images",
    zh: "模型引用了文件之外的缓冲区或贴图",
    en: "The model relies on buffers or images outside the file",
    advice: "selfContained",
  },
  {
    core: "VRM data cannot be used (VRMC_vrm: `humanoid.humanBones.head.node` must be the index of an existing node (the model has 12), found the number 99); the model will be shown as a plain glTF figure",
    zh: "模型的 VRM 数据无法使用（VRMC_vrm: `humanoid.humanBones.head.node` must be the index of an existing node (the model has 12), found the number 99），它将作为普通 glTF 手办显示",
    en: "The model's VRM data cannot be used (VRMC_vrm: `humanoid.humanBones.head.node` must be the index of an existing node (the model has 12), found the number 99); it will be shown as a plain glTF figure",
    advice: "exportAvatarAgain",
  },
  { core: "Select a .glb or .vrm file", zh: "请选择 .glb 或 .vrm 文件", en: "Choose a .glb or .vrm file", advice: null },
  { core: "Selected path is not a file", zh: "所选路径不是文件", en: "The chosen path is not a file", advice: null },
];

const LANGUAGES: Language[] = ["zh", "en"];
const adviceIn = (language: Language, key: AdviceKey | null) => (key === null ? null : texts(language).fileFindings.advice[key]);

describe("the core's findings in the user's language", () => {
  it.each(CASES.flatMap((row) => LANGUAGES.map((language) => ({ ...row, language, text: row[language] }))))(
    "$language: $core",
    ({ core, language, text, advice }) => {
      const described = describeFinding(core, language);
      expect(described.text).toBe(text);
      // The advice about extensions names them; every other advice is the table's text as it stands.
      expect(described.advice).toBe(adviceIn(language, advice)?.replace("{extensions}", "KHR_materials_variants, khr_texture_basisu") ?? null);
    },
  );

  it.each(LANGUAGES)("%s: a text the table does not know is shown as the core wrote it", (language) => {
    expect(describeFinding("GLB holds a chunk from the future", language)).toEqual({ text: "GLB holds a chunk from the future", advice: null });
    expect(describeFinding("No such file or directory", language)).toEqual({ text: "No such file or directory", advice: null });
  });

  it("tells which extension to leave out, in both languages", () => {
    for (const language of LANGUAGES) {
      expect(describeFinding("Unsupported required extensions: EXT_lights_image_based", language).advice).toContain("EXT_lights_image_based");
    }
  });
});

describe("the inspection box's findings", () => {
  it("give each advice once, with the first finding it helps", () => {
    const described = describeFindings(["Expected GLB magic glTF", "Expected glTF 2.0, received version 544434464", "GLB declared 544501614 bytes but file has 30"], "en");
    expect(described.map(({ advice }) => advice)).toEqual([texts("en").fileFindings.advice.exportAgain, texts("en").fileFindings.advice.exportGltf2, null]);
    expect(described[2]?.text).toBe("The header declares 544,501,614 bytes, but the file has 30");
  });
});

describe("the wizard's error box", () => {
  const refused = `The selected GLB cannot be imported: Expected asset.version 2.0, received missing; GLB contains no scenes; GLB relies on external buffers or images`;

  it("says each finding of a refused import, then their advice once each", () => {
    const { advice } = texts("zh").fileFindings;
    expect(describeCoreError(refused, "zh")).toBe(
      `所选 GLB 无法导入：模型没有注明 asset.version，应为 2.0；模型中没有场景；模型引用了文件之外的缓冲区或贴图。${advice.exportGltf2} ${advice.includeMeshes} ${advice.selfContained}`,
    );
    expect(describeCoreError("The selected GLB cannot be imported: GLB contains no scenes; GLB contains no meshes", "en")).toBe(
      `The selected GLB cannot be imported: The model contains no scene; The model contains no mesh. ${texts("en").fileFindings.advice.includeMeshes}`,
    );
  });

  it("keeps a parser's message whole where it holds the joining semicolon", () => {
    expect(describeCoreError(`The selected GLB cannot be imported: GLB JSON chunk is invalid: ${PARSER_MESSAGE}`, "en")).toBe(
      `The selected GLB cannot be imported: The GLB's JSON chunk is invalid: ${PARSER_MESSAGE}. ${texts("en").fileFindings.advice.exportAgain}`,
    );
  });

  it("translates a failure of its own, and leaves an unknown one as it is", () => {
    expect(describeCoreError("Select a .glb or .vrm file", "zh")).toBe("请选择 .glb 或 .vrm 文件");
    expect(describeCoreError("The selected GLB cannot be imported: Permission denied", "zh")).toBe("所选 GLB 无法导入：Permission denied");
    expect(describeCoreError("A custom figure with this ID already exists", "zh")).toBe("A custom figure with this ID already exists");
  });
});
