// The tutorials section: the column heading, the completion button and badge, and the guides.
import type { TextsOf } from "./textTable";
import { tutorialGuidesEn, tutorialGuidesZh } from "./tutorialGuides";

export const tutorialsZh = {
  tutorials: {
    eyebrow: "离线 · 中英双语",
    heading: "自定义手办图文教程",
    note: "教程不会提交生成任务，也不需要任何 API 密钥。",
    markComplete: "标记为已完成",
    completed: "已完成",
    guides: tutorialGuidesZh,
  },
} as const;

export const tutorialsEn: TextsOf<typeof tutorialsZh> = {
  tutorials: {
    eyebrow: "Offline · Bilingual",
    heading: "Custom Figure Tutorials",
    note: "These guides submit no generation jobs and require no API key.",
    markComplete: "Mark Complete",
    completed: "Completed",
    guides: tutorialGuidesEn,
  },
};
