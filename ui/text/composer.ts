// The showcase composer (section `home`, the panel's start page): themes, layouts, showcase
// figures, bases and saved presets. `layoutsMeta` titles and describes the three layout cards.
import type { TextsOf } from "./textTable";

export const composerZh = {
  composer: {
    title: "展柜组合",
    description: "选择免费本地手办，组合成桌面展柜。",
    randomize: "随机组合",
    multiShowcase: "多手办展柜",
    selectedCount: "当前选择 {count} 个手办同屏；每个手办会使用轻量展示圆台",
    themePresets: "主题预设",
    layouts: "展柜布局",
    figures: "展柜手办",
    bases: "底座",
    showAll: "展开全部 {count}",
    presets: "我的预设",
    presetPlaceholder: "命名当前组合并保存",
    noPresets: "暂无保存的预设，调整好组合后点击上方保存。",
    presetSummary: "{count} 个手办 · {layout}",
    hint: "展柜模式下：滚轮 = 窗口与模型同步大小 · Shift + 滚轮 = 模型相对大小",
    layoutsMeta: {
      "hero-steps": { title: "六位圆台", description: "每个手办独立圆底座，前低后高分两排。" },
      "single-row": { title: "横排圆台", description: "所有手办一字排开，适合 2-4 个。" },
      "tiered-rows": { title: "紧凑两排", description: "上排错半格，整体更窄，适合小窗口。" },
    },
  },
} as const;

export const composerEn: TextsOf<typeof composerZh> = {
  composer: {
    title: "Showcase Builder",
    description: "Choose free local figures and arrange a desktop showcase.",
    randomize: "Randomize",
    multiShowcase: "Multi-figure Showcase",
    selectedCount: "{count} figures selected; each figure uses a lightweight display stand",
    themePresets: "Theme Presets",
    layouts: "Showcase Layout",
    figures: "Showcase Figures",
    bases: "Base",
    showAll: "Show all {count}",
    presets: "My Presets",
    presetPlaceholder: "Name and save the current arrangement",
    noPresets: "No saved presets yet. Adjust the arrangement, then save it above.",
    presetSummary: "{count} figures · {layout}",
    hint: "Showcase mode: wheel = window and model size · Shift + wheel = relative model size",
    layoutsMeta: {
      "hero-steps": { title: "Six Stands", description: "Separate round stands arranged in two front/back rows." },
      "single-row": { title: "Single Row", description: "All figures in one row, best for 2-4 figures." },
      "tiered-rows": { title: "Compact Rows", description: "Offset upper row, narrower overall for small windows." },
    },
  },
};
