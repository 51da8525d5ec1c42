// The settings row that picks the monitor the desktop display is shown on.
import type { TextsOf } from "./textTable";

export const showOnZh = {
  showOn: {
    title: "桌面展示所在显示器",
    description: "所选显示器断开时，桌面展示移到仍连接的显示器上，重新连接后回到原处",
    whereLeft: "我放置的位置",
    /** A monitor the desktop gives no name. */
    unnamed: "显示器 {number}",
    /** The chosen monitor while it is not plugged in. */
    absent: "{name}（未连接）",
  },
} as const;

export const showOnEn: TextsOf<typeof showOnZh> = {
  showOn: {
    title: "Show on",
    description:
      "The monitor the desktop display stands on; when that monitor is unplugged the display moves to a connected one, and back when it is reconnected",
    whereLeft: "Where I leave it",
    unnamed: "Monitor {number}",
    absent: "{name} (not connected)",
  },
};
