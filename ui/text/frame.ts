// The control panel's frame: header, section navigation, quick controls, the exit dialog, the
// notice banner and the footer, plus the button texts that several screens share.
import type { TextsOf } from "./textTable";

export const frameZh = {
  /** Header, under the product name. */
  appSubtitle: "免费本地 3D 电子手办展柜",
  /** Footer line at the bottom of every section. */
  footer: "免费使用，无需登录或抽取；部分高清手办和底座首次使用时会下载到本地缓存。",
  /** Navigation bar buttons and the tutorials item of the custom figures drop-down. */
  nav: {
    showcase: "展柜",
    collection: "手办库",
    customFigures: "自定义手办",
    tutorials: "图文教程",
    settings: "设置",
    about: "关于",
  },
  /** Buttons shared by the header, dialogs, the composer and the settings screen. */
  actions: {
    showShowcase: "显示展柜",
    showFigure: "显示手办",
    exitApp: "退出应用",
    cancel: "取消",
    confirmExit: "确认退出",
    closeDetail: "关闭详情",
    save: "保存",
    apply: "应用",
    delete: "删除",
    expand: "展开",
    collapse: "收起",
    resetAll: "一键复位",
    restoreDefault: "恢复默认",
    restoreMaterialDefault: "恢复材质默认",
  },
  /** Header language switch; `label` is its accessible name. */
  language: {
    zh: "中文",
    en: "EN",
    label: "语言",
  },
  /** Pills on the right of the navigation bar (base, effects, music) and their accessible names. */
  quickControls: {
    base: "底座",
    show: "显示",
    hide: "隐藏",
    effect: "特效",
    off: "关闭",
    backgroundMusic: "背景音乐",
    pause: "暂停",
    play: "播放",
    hideBase: "隐藏底座",
    showBase: "显示底座",
    disableEffect: "关闭动态特效",
    enableEffect: "开启动态特效",
    pauseMusic: "暂停背景音乐",
    playMusic: "播放背景音乐",
    effectHint: "点击快速开关动态特效，具体类型在设置页调整",
  },
  /** Exit confirmation dialog opened by the header's exit button. */
  exit: {
    title: "退出 Lumora3D？",
    description: "确认后会关闭控制面板、桌面展示和背景音乐，后台进程也会退出。",
  },
  /** Notice banner under the series bar, and the notices it shows. */
  notice: {
    dismiss: "知道了",
    dismissLabel: "关闭提示",
    missingCustomFigure:
      "之前显示的本地手办文件已丢失或损坏，桌面展示已安全恢复为内置默认手办。你可以重新导入原始 GLB。",
  },
} as const;

export const frameEn: TextsOf<typeof frameZh> = {
  appSubtitle: "Free local 3D figure display",
  footer:
    "Free to use with no login or draw required. Some HD figures and bases download to local cache on first use.",
  nav: {
    showcase: "Showcase",
    collection: "Library",
    customFigures: "Custom Figures",
    tutorials: "Tutorials",
    settings: "Settings",
    about: "About",
  },
  actions: {
    showShowcase: "Show Showcase",
    showFigure: "Show Figure",
    exitApp: "Exit",
    cancel: "Cancel",
    confirmExit: "Exit",
    closeDetail: "Close details",
    save: "Save",
    apply: "Apply",
    delete: "Delete",
    expand: "Expand",
    collapse: "Collapse",
    resetAll: "Reset",
    restoreDefault: "Restore Defaults",
    restoreMaterialDefault: "Restore Material",
  },
  language: {
    zh: "中文",
    en: "EN",
    label: "Language",
  },
  quickControls: {
    base: "Base",
    show: "Shown",
    hide: "Hidden",
    effect: "Effects",
    off: "Off",
    backgroundMusic: "Music",
    pause: "Pause",
    play: "Play",
    hideBase: "Hide base",
    showBase: "Show base",
    disableEffect: "Disable effects",
    enableEffect: "Enable effects",
    pauseMusic: "Pause background music",
    playMusic: "Play background music",
    effectHint: "Toggle display effects here; choose the effect type in Settings.",
  },
  exit: {
    title: "Exit Lumora3D?",
    description:
      "This closes the control panel, desktop display, background music, and the background process.",
  },
  notice: {
    dismiss: "Dismiss",
    dismissLabel: "Dismiss notice",
    missingCustomFigure:
      "The previously displayed local figure is missing or damaged. The desktop display safely returned to the bundled default, and you can import the original GLB again.",
  },
};
