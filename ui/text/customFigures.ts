// The custom figures section: the figure list, the edit dialog and the import wizard with its
// inspection badge (`classification`, by the core's inspection result).
import type { TextsOf } from "./textTable";

export const customFiguresZh = {
  customFigures: {
    title: "自定义手办",
    descriptionText:
      "导入你自己制作或从外部工具获得的自包含 GLB。模型只复制到本机，不上传云端，也不会被“清理缓存”删除。",
    localOnly: "仅保存在本机",
    localBadge: "本地创作",
    importFigure: "导入手办",
    importTitle: "导入自定义 3D 手办",
    importDescription: "先检查 GLB 结构，再复制到独立暂存区预览；只有确认保存后才加入“自定义手办”。",
    chooseGlb: "选择 GLB 文件",
    chooseAnother: "重新选择",
    tutorials: "查看制作教程",
    emptyTitle: "还没有自定义手办",
    emptyDescription:
      "你可以先阅读图文教程，在 Codex、Claude Code 或喜欢的 3D 工具中完成模型，再把自包含 GLB 导入这里。",
    loading: "正在读取本地手办…",
    retry: "重试",
    display: "显示",
    edit: "编辑",
    editTitle: "编辑手办信息",
    reveal: "在文件夹中显示",
    delete: "删除",
    export: "导出包",
    deleteConfirmation: "确定删除“{name}”吗？此操作会删除 Lumora3D 保存的模型副本。",
    deletedActiveFallback: "当前手办已删除，桌面展示已恢复为内置默认手办。",
    close: "关闭",
    done: "完成",
    name: "名称",
    libraryMetadataHint:
      "名称默认取自 GLB 文件名，可在这里改成收藏名称；保存时会从当前 3D 预览自动生成手办库封面。",
    description: "说明",
    scale: "模型大小",
    verticalOffset: "上下位置",
    rotation: "默认朝向",
    meshes: "个网格",
    triangles: "个三角面",
    largeFileConfirmation: "这个文件超过 150 MiB，可能占用较多内存并延长首次显示时间。我仍要继续。",
    copyAndPreview: "复制并预览",
    previewLoading: "正在加载 3D 预览；预览成功前不会允许保存。",
    previewReady: "预览已通过。可左右拖动查看，并调整大小、位置和默认朝向。",
    saveFigure: "保存到自定义手办",
    saveChanges: "保存修改",
    saving: "正在保存…",
    importFailed: "导入未完成",
    importComplete: "手办已保存",
    importCompleteDescription: "模型副本、显示参数和预览图已经保存在独立的本地目录。",
    classification: {
      ready: "检查通过",
      warning: "检查通过，有提示",
      unsupported: "暂不支持",
      invalid: "文件无效",
    },
  },
} as const;

export const customFiguresEn: TextsOf<typeof customFiguresZh> = {
  customFigures: {
    title: "Custom Figures",
    descriptionText:
      "Import a self-contained GLB made by you or an external tool. Models are copied only to this computer, never uploaded, and are not removed by Clear Cache.",
    localOnly: "Stored on this computer",
    localBadge: "Local creation",
    importFigure: "Import Figure",
    importTitle: "Import a Custom 3D Figure",
    importDescription:
      "Lumora3D checks the GLB, copies it into isolated staging, and previews it before registering anything in Custom Figures.",
    chooseGlb: "Choose GLB File",
    chooseAnother: "Choose Another",
    tutorials: "Open Tutorials",
    emptyTitle: "No custom figures yet",
    emptyDescription:
      "Read the illustrated guides, finish a model in Codex, Claude Code, or an external 3D tool, then import a self-contained GLB here.",
    loading: "Reading local figures…",
    retry: "Retry",
    display: "Display",
    edit: "Edit",
    editTitle: "Edit Figure Details",
    reveal: "Show in Folder",
    delete: "Delete",
    export: "Export Package",
    deleteConfirmation: "Delete “{name}”? This removes Lumora3D's saved model copy.",
    deletedActiveFallback:
      "The active local figure was deleted, so the desktop display returned to the bundled default.",
    close: "Close",
    done: "Done",
    name: "Name",
    libraryMetadataHint:
      "The GLB filename becomes the default name. You can replace it with a collection name; saving automatically captures the current 3D preview as the library cover.",
    description: "Description",
    scale: "Figure Scale",
    verticalOffset: "Vertical Position",
    rotation: "Default Rotation",
    meshes: "meshes",
    triangles: "triangles",
    largeFileConfirmation:
      "This file is over 150 MiB and may use substantial memory or take longer to display. Continue anyway.",
    copyAndPreview: "Copy and Preview",
    previewLoading: "Loading the 3D preview. Save remains unavailable until the preview succeeds.",
    previewReady: "Preview passed. Drag left or right to inspect it, then tune scale, position, and default rotation.",
    saveFigure: "Save to Custom Figures",
    saveChanges: "Save Changes",
    saving: "Saving…",
    importFailed: "Import did not complete",
    importComplete: "Figure Saved",
    importCompleteDescription:
      "The model copy, display settings, and preview image are now stored in the isolated local library.",
    classification: {
      ready: "Ready",
      warning: "Ready with warning",
      unsupported: "Unsupported",
      invalid: "Invalid file",
    },
  },
};
