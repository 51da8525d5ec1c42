// What the core's inspection of a GLB (or VRM avatar) found, and why an import was refused, as the import wizard
// tells it: one text per finding (the core's numbers, extension names and parser message fill its
// placeholders) and the advice that helps, shared by the findings it fits. `withAdvice` joins a
// finding to its advice; `notImportable` wraps the findings of a refused import, joined by
// `separator`.
import type { TextsOf } from "./textTable";

export const fileFindingsZh = {
  fileFindings: {
    findings: {
      aboveRecommendedSize: "文件超过建议的 {mib} MiB，导入后可能占用较多内存",
      needsConfirmation: "文件超过 {mib} MiB，需要确认后才能导入",
      aboveImportLimit: "文件超过 {limit}（{bytes} 字节）的导入上限，无法导入",
      headerTooShort: "文件头不足 {bytes} 字节（{detail}）",
      notGlbMagic: "文件开头没有 GLB 标识“glTF”",
      wrongGltfVersion: "文件是 glTF {version} 版本，只支持 glTF 2.0",
      declaredLength: "文件头声明 {declared} 字节，实际文件只有 {actual} 字节",
      truncatedChunkHeader: "GLB 的数据块头部不完整",
      misalignedChunk: "位于第 {offset} 字节的 GLB 数据块没有按 4 字节对齐",
      chunkBeyondEnd: "位于第 {offset} 字节的 GLB 数据块超出了文件头声明的长度",
      jsonTooLarge: "GLB 的 JSON 数据块过大",
      tooManyJsonValues: "GLB 的 JSON 数据块包含超过 {count} 个值",
      invalidJson: "GLB 的 JSON 数据块无效：{detail}",
      noJsonChunk: "GLB 中没有 JSON 数据块",
      missingAssetVersion: "模型没有注明 asset.version，应为 2.0",
      wrongAssetVersion: "模型的 asset.version 是 {version}，应为 2.0",
      noScenes: "模型中没有场景",
      noMeshes: "模型中没有网格",
      unsupportedExtensions: "模型必需的扩展暂不支持：{extensions}",
      externalResources: "模型引用了文件之外的缓冲区或贴图",
      unusableVrm: "模型的 VRM 数据无法使用（{reason}），它将作为普通 glTF 手办显示",
      notModelFile: "请选择 .glb 或 .vrm 文件",
      notAFile: "所选路径不是文件",
    },
    advice: {
      makeSmaller:
        "可以把贴图缩小到 2048 像素以内，或用 Draco、meshopt 压缩网格（现已支持）；gltf-transform optimize 原文件.glb 新文件.glb 可以一次完成这两步。",
      exportAgain: "这不是一个完整的 GLB 文件：请从制作它的工具重新导出 .glb，只改文件后缀是不行的。",
      exportGltf2: "请重新导出为 glTF 2.0 格式的 .glb。",
      includeMeshes: "请在导出时包含手办的场景和网格，不要只导出空物体或动画。",
      withoutExtensions:
        "请在制作它的工具中去掉 {extensions} 后重新导出，例如在 Blender 的 glTF 导出器中关闭对应的选项。Draco、meshopt、KTX2 压缩以及 WebP、AVIF 贴图都可以保留。",
      selfContained: "请导出为自包含的 .glb，把贴图嵌入文件（例如在 Blender 中选择“glTF 二进制 (.glb)”格式）。",
      exportAvatarAgain:
        "这个形象会像普通手办一样站着：不会眨眼，头发不会摆动，眼睛也不会看向指针。请在制作它的形象工具（例如 VRoid Studio）中重新导出 .vrm。",
    },
    withAdvice: "{finding}。{advice}",
    notImportable: "所选 GLB 无法导入：{findings}",
    separator: "；",
  },
} as const;

export const fileFindingsEn: TextsOf<typeof fileFindingsZh> = {
  fileFindings: {
    findings: {
      aboveRecommendedSize: "The file is larger than the recommended {mib} MiB and may use a lot of memory",
      needsConfirmation: "The file is larger than {mib} MiB and is imported only after you confirm",
      aboveImportLimit: "The file is larger than the import limit of {limit} ({bytes} bytes)",
      headerTooShort: "The file's header is shorter than {bytes} bytes ({detail})",
      notGlbMagic: "The file does not begin with the GLB mark “glTF”",
      wrongGltfVersion: "The file is glTF version {version}; only glTF 2.0 is supported",
      declaredLength: "The header declares {declared} bytes, but the file has {actual}",
      truncatedChunkHeader: "A GLB chunk header is cut short",
      misalignedChunk: "The GLB chunk at byte {offset} is not aligned to 4 bytes",
      chunkBeyondEnd: "The GLB chunk at byte {offset} runs past the length the header declares",
      jsonTooLarge: "The GLB's JSON chunk is too large",
      tooManyJsonValues: "The GLB's JSON chunk holds more than {count} values",
      invalidJson: "The GLB's JSON chunk is invalid: {detail}",
      noJsonChunk: "The GLB has no JSON chunk",
      missingAssetVersion: "The model does not state its asset.version, which must be 2.0",
      wrongAssetVersion: "The model's asset.version is {version}, but it must be 2.0",
      noScenes: "The model contains no scene",
      noMeshes: "The model contains no mesh",
      unsupportedExtensions: "The model requires extensions that are not supported: {extensions}",
      externalResources: "The model relies on buffers or images outside the file",
      unusableVrm: "The model's VRM data cannot be used ({reason}); it will be shown as a plain glTF figure",
      notModelFile: "Choose a .glb or .vrm file",
      notAFile: "The chosen path is not a file",
    },
    advice: {
      makeSmaller:
        "To make it smaller, resize the textures to 2048 pixels or less, or compress the meshes with Draco or meshopt (both are now supported); gltf-transform optimize original.glb smaller.glb does both at once.",
      exportAgain:
        "This is not a complete GLB file: export the .glb again from the tool that made it (renaming another file to .glb does not work).",
      exportGltf2: "Export it again as a glTF 2.0 .glb.",
      includeMeshes: "Export it again with the figure's scene and meshes included, not only empty objects or animations.",
      withoutExtensions:
        "Export the model again without {extensions} from the tool that made it, for example with that option turned off in Blender's glTF exporter. Draco, meshopt and KTX2 compression and WebP and AVIF textures may stay.",
      selfContained:
        "Export it as a self-contained .glb with the textures embedded (in Blender, the “glTF Binary (.glb)” format).",
      exportAvatarAgain:
        "The avatar will stand as a plain figure: no blinking, no swaying hair and no eyes that follow the pointer. Export the .vrm again from the avatar tool that made it (such as VRoid Studio).",
    },
    withAdvice: "{finding}. {advice}",
    notImportable: "The selected GLB cannot be imported: {findings}",
    separator: "; ",
  },
};
