// What the control panel's document shows before and instead of the panel: the loading
// placeholder during window detection and the error guard's screen when the panel fails.
import type { TextsOf } from "./textTable";

export const startupZh = {
  startup: {
    loading: "TESSO 正在加载控制面板...",
  },
  panelError: {
    title: "出错了",
    description: "控制面板加载失败，请尝试重启应用。",
    reload: "重新加载",
  },
} as const;

export const startupEn: TextsOf<typeof startupZh> = {
  startup: {
    loading: "TESSO is loading the control panel...",
  },
  panelError: {
    title: "Something went wrong",
    description: "The control panel failed to load. Please try restarting the app.",
    reload: "Reload",
  },
};
