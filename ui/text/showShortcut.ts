// The settings row of the keyboard shortcut that shows and hides the display case. `{keys}` is the
// shortcut as the row shows it ("Ctrl+Alt+F").
import type { TextsOf } from "./textTable";

export const showShortcutZh = {
  showShortcut: {
    title: "显示或隐藏展柜的快捷键",
    description: "在任何窗口中按下这组按键即可隐藏展柜，再按一次重新显示",
    change: "更改快捷键，当前为 {keys}",
    set: "设置快捷键",
    capturing: "请按下新的快捷键…",
    captureHint: "按住 Ctrl、Alt 或 Super，再按一个键；按 Esc 取消",
    turnOff: "关闭快捷键",
    off: "快捷键已关闭",
    pending: "正在等待桌面确认 {keys}…",
    taken: "{keys} 已被其他程序占用，请换一组按键",
    unavailable: "当前桌面不支持全局快捷键",
    invalid: "保存的快捷键“{keys}”无法使用，请重新设置",
  },
} as const;

export const showShortcutEn: TextsOf<typeof showShortcutZh> = {
  showShortcut: {
    title: "Show or hide the display case",
    description: "Press these keys in any window to hide the display case, and again to bring it back",
    change: "Change the shortcut, now {keys}",
    set: "Set a shortcut",
    capturing: "Press the new keys…",
    captureHint: "Hold Ctrl, Alt or Super and press a key; Esc cancels",
    turnOff: "Turn off",
    off: "The shortcut is off",
    pending: "Waiting for the desktop to confirm {keys}…",
    taken: "{keys} is taken by another program; choose other keys",
    unavailable: "Shortcuts that work in every window are not available on this desktop",
    invalid: "The saved shortcut “{keys}” cannot be used; choose new keys",
  },
};
