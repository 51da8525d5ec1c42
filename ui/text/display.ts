// The display case window: the panel that replaces the scene when a figure cannot be shown, and
// the right-click menu.
import type { TextsOf } from "./textTable";

export const displayZh = {
  display: {
    sceneError: {
      title: "手办加载失败",
      missingFile: "无法读取手办文件：文件不存在或已被移走。",
      damagedFile: "无法读取手办文件：文件已损坏或不是有效的 GLB 模型。",
      unknownError: "未知错误",
      retry: "重试",
    },
    contextMenu: {
      openControlPanel: "打开控制面板",
      hideWindow: "隐藏模型窗口",
      cancel: "取消",
    },
  },
} as const;

export const displayEn: TextsOf<typeof displayZh> = {
  display: {
    sceneError: {
      title: "Figure failed to load",
      missingFile: "The figure's file could not be read: it is missing or was moved.",
      damagedFile: "The figure's file could not be read: it is damaged or not a valid GLB model.",
      unknownError: "Unknown error",
      retry: "Retry",
    },
    contextMenu: {
      openControlPanel: "Open Control Panel",
      hideWindow: "Hide Figure Window",
      cancel: "Cancel",
    },
  },
};
