// The settings row of the keyboard shortcut that shows and hides the desktop display. `{keys}` is the
// shortcut as the row shows it ("Ctrl+Alt+F").
import type { TextsOf } from "./textTable";

export const showShortcutZh = {
  showShortcut: {
    title: "显示或隐藏桌面展示的快捷键",
    description: "在任何窗口中按下这组按键即可隐藏桌面展示，再按一次重新显示",
    change: "更改快捷键，当前为 {keys}",
    set: "设置快捷键",
    capturing: "请按下新的快捷键…",
    captureHint:
      "按住 Super，或同时按住 Ctrl 和 Alt，再按一个键（只按住 Ctrl 时可配 F1–F24）；按 Esc 取消。在 X11 下，当前的快捷键和窗口管理器占用的按键不会传到这里",
    /** Keys other programs or the window manager use for their own work, pressed while the row waits. */
    refused: "{keys} 是其他程序或窗口管理器自己的按键；请按住 Super，或同时按住 Ctrl 和 Alt",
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
    title: "Shortcut to show or hide the desktop display",
    description: "Press these keys in any window to hide the desktop display, and again to bring it back",
    change: "Change the shortcut, now {keys}",
    set: "Set a shortcut",
    capturing: "Press the new keys…",
    captureHint:
      "Hold Super, or Ctrl and Alt together, and press a key (Ctrl alone goes with F1–F24); Esc cancels. Under X11, the current keys and keys the window manager holds never reach this row",
    refused: "{keys} belongs to other programs or the window manager; hold Super, or Ctrl and Alt together",
    turnOff: "Turn off",
    off: "The shortcut is off",
    pending: "Waiting for the desktop to confirm {keys}…",
    taken: "{keys} is taken by another program; choose other keys",
    unavailable: "Shortcuts that work in every window are not available on this desktop",
    invalid: "The saved shortcut “{keys}” cannot be used; choose new keys",
  },
};
