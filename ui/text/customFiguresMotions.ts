// The edit dialog's motions: the clips that play at rest and on a click, the VRM Animation files added
// to a figure, and the core's refusals of a motion file (matched by their exact English text).
import type { TextsOf } from "./textTable";

export const customFiguresMotionsZh = {
  customFigureMotions: {
    title: "动作",
    loading: "正在读取模型里的动作…",
    detailsFailed: "读不到这个模型的动作：{message}",
    atRest: "静止时",
    onClick: "点击时",
    automatic: "自动选择",
    ownClips: "模型自带的动作",
    addedMotions: "添加的动作",
    noClips: "这个模型没有自带动作。",
    addedList: "添加的 VRM 动画",
    noMotions: "还没有添加动作。",
    vrmOnly: "只有 VRM 形象可以添加 VRM 动画（.vrma）。",
    addMotion: "添加动作…",
    adding: "正在添加…",
    remove: "移除",
    removeLabel: "移除动作“{name}”",
    changeFailed: "动作未能更改：{message}",
    sendingCut: "动作文件没有完整交给 Lumora3D（连接中断了），请重新选择。",
    refusals: {
      notVrma: "这个文件不是 VRM 动画（.vrma）。",
      tooLarge: "这个动作文件超过 16 MiB，动作文件最大为 16 MiB。",
      noHumanoidBone: "这个动作没有驱动任何人形骨骼，无法用在形象上。",
      tooMany: "一个手办最多可以添加 8 个动作，请先移除一个。",
      figureDeleted: "添加动作时这个手办已被删除。",
    },
  },
} as const;

export const customFiguresMotionsEn: TextsOf<typeof customFiguresMotionsZh> = {
  customFigureMotions: {
    title: "Motions",
    loading: "Reading the model's motions…",
    detailsFailed: "The model's motions could not be read: {message}",
    atRest: "At rest",
    onClick: "On a click",
    automatic: "Chosen automatically",
    ownClips: "The model's own clips",
    addedMotions: "Added motions",
    noClips: "The model has no clips of its own.",
    addedList: "Added VRM animations",
    noMotions: "No motions added yet.",
    vrmOnly: "Only VRM avatars take VRM animations (.vrma).",
    addMotion: "Add Motion…",
    adding: "Adding…",
    remove: "Remove",
    removeLabel: "Remove the motion “{name}”",
    changeFailed: "The motions were not changed: {message}",
    sendingCut: "The motion file did not reach Lumora3D whole (the connection ended). Choose it again.",
    refusals: {
      notVrma: "The file is not a VRM animation (.vrma).",
      tooLarge: "The motion file is larger than 16 MiB, the most a motion may be.",
      noHumanoidBone: "The motion moves no humanoid bone, so an avatar cannot play it.",
      tooMany: "A figure holds at most 8 motions. Remove one first.",
      figureDeleted: "The figure was deleted while the motion was being added.",
    },
  },
};
