// Series titles and descriptions: the library's series bar and section headings, keyed by the
// catalogue's series keys (`custom` holds the user's own figures).
import type { TextsOf } from "./textTable";

export const seriesZh = {
  series: {
    custom: { title: "自定义手办", description: "保存在这台电脑上的个人手办，可与官方系列一起陈列。" },
    tesso: { title: "TESSO 系列", description: "以 Tesso 为主题的桌面手办，适合日常陈列。" },
    tinyOrbit: { title: "Zozi Duzez Crew", description: "宇航员小人主题系列，适合清爽明亮的桌面组合。" },
    abyssalReverie: { title: "Radudoz Ovudado", description: "深渊旧梦系列的怪物手办，适合偏深色的展示氛围。" },
    mooncloudDrifters: { title: "dira", description: "柔和漂浮感的小旅人系列，适合轻盈背景。" },
    cityMuse: { title: "zizi", description: "六位成年校园生活角色组成的都会收藏手办系列。" },
  },
} as const;

export const seriesEn: TextsOf<typeof seriesZh> = {
  series: {
    custom: {
      title: "Custom Figures",
      description: "Personal figures stored on this computer, ready to display with official series.",
    },
    tesso: { title: "TESSO Series", description: "Tesso-themed desktop figures for everyday display." },
    tinyOrbit: {
      title: "Zozi Duzez Crew",
      description: "Tiny astronaut figures for clean, bright desktop arrangements.",
    },
    abyssalReverie: { title: "Radudoz Ovudado", description: "Dark sea-dream monster figures for moody displays." },
    mooncloudDrifters: {
      title: "Rozorerez Urezudoz",
      description: "Soft floating traveler figures for airy backdrops.",
    },
    cityMuse: { title: "Zuvu Daza", description: "Six adult campus-life figures in one metropolitan collection." },
  },
};
