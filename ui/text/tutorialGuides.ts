// The four tutorials of the tutorials section, keyed by tutorial id and then by step id, in the
// order they are listed. `imageAlt` is the text alternative of the step's illustration; `checks`
// are the three chips under the step.
import type { TextsOf } from "./textTable";

export const tutorialGuidesZh = {
  "reference-image": {
    title: "做一张适合转 3D 的手办参考图",
    summary: "先把轮廓、材质和遮挡关系说清楚，减少外部 3D 工具猜错结构。",
    duration: "约 6 分钟",
    steps: {
      define: {
        title: "先写手办简报",
        body: "写清角色、姿势、材质、主色、配件和希望保留的辨识点。保持单个主体，暂时不要加入复杂背景、文字、水印或透明特效。",
        imageAlt: "一张把角色、姿势、材质和配件拆开的手办简报示意图",
        checks: ["单个完整主体", "正面或四分之三视角", "手脚与配件轮廓清楚"],
      },
      render: {
        title: "生成干净的参考图",
        body: "使用你喜欢的图像工具或 LLM 生成概念图。背景用纯色，光线柔和且均匀；如果能提供正面、侧面和背面三视图，3D 结果通常更稳定。",
        imageAlt: "同一宇航员手办的正面、侧面和背面三视图示意",
        checks: ["没有裁切", "没有重复肢体", "颜色和材质一致"],
      },
    },
  },
  "external-glb": {
    title: "用外部工具获得自包含 GLB",
    summary: "Lumora3D 本身不调用任何付费生成服务；你可以自由选择外部生成器或 3D 编辑器，例如 Meshy、Tripo 或 Blender。",
    duration: "约 8 分钟",
    steps: {
      handoff: {
        title: "把参考图交给外部 3D 工具",
        body: "告诉工具输出 glTF 2.0 的二进制 GLB，并将贴图嵌入文件。静态手办不需要骨骼动画；优先保证轮廓、贴图和材质正确。",
        imageAlt: "参考图经过外部 3D 工具后导出 GLB 的流程图",
        checks: ["格式为 .glb", "glTF 2.0", "贴图嵌入文件"],
      },
      export: {
        title: "导出前做兼容性检查",
        body: "把贴图嵌入文件，不要引用旁边的 PNG/JPG。Draco、Meshopt 压缩的网格和 KTX2、WebP、AVIF 贴图都能读取；除此之外的必需扩展仍会被拒绝。建议不超过 80 MiB；80–150 MiB 会提示，150–200 MiB 需要二次确认，超过 200 MiB 暂不导入。",
        imageAlt: "自包含 GLB 导出检查表，包含格式、贴图、扩展和文件大小",
        checks: ["无外部 URI", "无不支持的必需扩展", "文件不超过 200 MiB"],
      },
    },
  },
  "import-and-tune": {
    title: "导入并调整桌面手办",
    summary: "导入器会先检查、再暂存、再预览，只有你确认后才加入“自定义手办”。",
    duration: "约 5 分钟",
    steps: {
      inspect: {
        title: "在“自定义手办”选择 GLB",
        body: "点击“导入手办”，选择 GLB。检查器会报告文件大小、网格与三角面数量，并明确标注检查通过、提示、暂不支持或文件无效。",
        imageAlt: "Lumora3D 从选择文件到检查、预览和保存的四步导入流程",
        checks: ["阅读所有提示", "大文件确认内存风险", "失败时不要强行绕过"],
      },
      tune: {
        title: "在真实 3D 预览中调校",
        body: "左右拖动查看模型，调整大小、上下位置和默认朝向。预览成功后保存；模型副本、参数和缩略图都会进入独立本地目录，清理下载缓存不会删除它。",
        imageAlt: "Lumora3D 手办预览与大小、位置、朝向三个滑杆示意",
        checks: ["模型没有缺贴图", "脚底位置合理", "默认朝向适合桌面展示"],
      },
    },
  },
  troubleshooting: {
    title: "排查 GLB 与显示问题",
    summary: "按错误类别处理，不要反复导出同一个有问题的文件。",
    duration: "约 7 分钟",
    steps: {
      validation: {
        title: "检查阶段被拦截",
        body: "“外部资源”表示 GLB 仍依赖旁边的贴图或 BIN，请重新导出为单文件 GLB；“暂不支持的必需扩展”会写明扩展名称，请在 Blender 或原工具里去掉它后重新导出（Draco、Meshopt、KTX2、WebP 和 AVIF 可以保留）；“文件无效”通常是头部、长度或 JSON 损坏。",
        imageAlt: "外部贴图、不支持扩展和损坏 GLB 三类检查错误示意",
        checks: ["重新导出单文件 GLB", "去掉不支持的必需扩展", "不要直接改文件后缀"],
      },
      display: {
        title: "预览太暗、太小或无法显示",
        body: "先确认外部查看器能打开同一个 GLB。能打开但预览失败时，尝试减少贴图尺寸和网格复杂度；能显示但位置不对时，用导入预览的大小、上下位置和朝向调整，而不是破坏原模型。",
        imageAlt: "从外部查看器验证到降低贴图和网格，再到显示调校的排障路线",
        checks: ["外部查看器可打开", "贴图建议不超过 4096", "保留原文件作为备份"],
      },
    },
  },
} as const;

export const tutorialGuidesEn: TextsOf<typeof tutorialGuidesZh> = {
  "reference-image": {
    title: "Create a 3D-Friendly Figure Reference",
    summary: "Clarify silhouette, material, and overlaps before an external 3D tool has to guess.",
    duration: "About 6 minutes",
    steps: {
      define: {
        title: "Write a figure brief first",
        body: "Define the character, pose, materials, key colors, accessories, and identifying details. Keep one complete subject and omit complex backgrounds, text, watermarks, or transparent effects.",
        imageAlt: "A figure brief diagram separating character, pose, materials, and accessories",
        checks: ["One complete subject", "Front or three-quarter view", "Clear limbs and accessories"],
      },
      render: {
        title: "Generate a clean reference",
        body: "Use any image tool or LLM you prefer. Choose a plain background and soft, even light. Front, side, and back views usually make the 3D result more stable.",
        imageAlt: "Front, side, and back reference views of the same astronaut figure",
        checks: ["Nothing cropped", "No duplicate limbs", "Consistent colors and materials"],
      },
    },
  },
  "external-glb": {
    title: "Obtain a Self-Contained GLB Externally",
    summary:
      "Lumora3D calls no paid generation service itself; pick any external generator or 3D editor you like, such as Meshy, Tripo, or Blender.",
    duration: "About 8 minutes",
    steps: {
      handoff: {
        title: "Hand the reference to an external 3D tool",
        body: "Request a glTF 2.0 binary GLB with embedded textures. A static collectible does not need a rig; prioritize silhouette, textures, and materials.",
        imageAlt: "A reference image flowing through an external 3D tool into a GLB",
        checks: [".glb format", "glTF 2.0", "Textures embedded"],
      },
      export: {
        title: "Run a compatibility check before export",
        body: "Embed the textures instead of pointing to neighboring PNG/JPG files. Draco- and Meshopt-compressed meshes and KTX2, WebP, and AVIF textures are read; any other required extension is still refused. Stay under 80 MiB when practical; 80–150 MiB warns, 150–200 MiB requires confirmation, and over 200 MiB is blocked.",
        imageAlt: "A self-contained GLB checklist covering format, textures, extensions, and file size",
        checks: ["No external URI", "No unsupported required extension", "At most 200 MiB"],
      },
    },
  },
  "import-and-tune": {
    title: "Import and Tune a Desktop Figure",
    summary: "The importer inspects, stages, and previews before registering anything in Custom Figures.",
    duration: "About 5 minutes",
    steps: {
      inspect: {
        title: "Choose the GLB in Custom Figures",
        body: "Select Import Figure, then choose a GLB. The inspector reports bytes, meshes, and estimated triangles with an explicit Ready, Warning, Unsupported, or Invalid result.",
        imageAlt: "The four Lumora3D import steps: select, inspect, preview, and save",
        checks: ["Read every warning", "Confirm large-file memory risk", "Do not bypass a failed check"],
      },
      tune: {
        title: "Tune it in a real 3D preview",
        body: "Drag left or right, then adjust scale, vertical position, and default rotation. After preview succeeds, save it. The model copy, settings, and thumbnail live outside the downloadable cache.",
        imageAlt: "Lumora3D figure preview beside scale, position, and rotation controls",
        checks: ["Textures are present", "Feet meet the display plane", "Default angle reads well"],
      },
    },
  },
  troubleshooting: {
    title: "Troubleshoot GLB and Display Problems",
    summary: "Respond to the reported category instead of repeatedly exporting the same broken file.",
    duration: "About 7 minutes",
    steps: {
      validation: {
        title: "The file is blocked during inspection",
        body: "External resources mean the GLB still needs a neighboring texture or BIN: export a single-file GLB. An unsupported required extension is named in the message: remove it in Blender or the source tool and export again (Draco, Meshopt, KTX2, WebP, and AVIF may stay). Invalid files usually have a damaged header, length, or JSON chunk.",
        imageAlt: "Three validation failures: external texture, unsupported extension, and damaged GLB",
        checks: ["Export one self-contained GLB", "Remove unsupported extensions", "Do not merely rename an extension"],
      },
      display: {
        title: "The preview is dark, tiny, or cannot render",
        body: "First open the same GLB in an external viewer. If that works but preview fails, reduce texture resolution and mesh complexity. If it renders in the wrong place, use the preview controls instead of destructively editing the source.",
        imageAlt: "A troubleshooting route from external viewer to optimization and display tuning",
        checks: ["External viewer opens it", "Prefer textures at or below 4096", "Keep the original file"],
      },
    },
  },
};
