// The settings row that picks the monitor the display case is shown on.
import type { TextsOf } from "./textTable";

export const showOnZh = {
  showOn: {
    title: "显示在",
    description: "展柜所在的显示器；显示器拔下时展柜移到留下的显示器上，插回后回到原处",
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
      "The monitor the display case stands on; when a monitor is unplugged the case moves to one that remains, and back once it returns",
    whereLeft: "Where I leave it",
    unnamed: "Monitor {number}",
    absent: "{name} (not connected)",
  },
};
