// The figure library (section `collection`): figure and base cards, the detail dialog and the
// download error banner. `assetAction` labels a card's button by the asset's availability.
import type { TextsOf } from "./textTable";

export const libraryZh = {
  collection: {
    countSuffix: "款",
    localBases: "本地底座",
    localBasesDescription: "这些底座会用于单品展示；展柜页也可以继续组合多款底座。",
    displaying: "展示中",
    selected: "使用中",
    freeAsset: "免费本体",
    freeFigure: "免费本体手办",
    showThisFigure: "显示这个手办",
    figureFallback: "手办",
    downloadPercent: "下载中 {percent}%",
    downloadFailed: "下载失败：",
    downloadMissingMetadata: "资源清单缺少下载地址，请更新应用后重试。",
    /** The core could not name the official asset host. */
    downloadNoAssetHost: "无法确定官方资源地址，请重新启动应用后重试。",
    dismiss: "关闭",
  },
  assetAction: {
    ready: "显示",
    downloadable: "下载",
    downloading: "下载中",
    failed: "重试",
  },
} as const;

export const libraryEn: TextsOf<typeof libraryZh> = {
  collection: {
    countSuffix: "items",
    localBases: "Local Bases",
    localBasesDescription:
      "These bases are used for single-figure display; showcase mode can still mix multiple bases.",
    displaying: "Showing",
    selected: "Active",
    freeAsset: "Free asset",
    freeFigure: "Free figure",
    showThisFigure: "Show this figure",
    figureFallback: "Figure",
    downloadPercent: "Downloading {percent}%",
    downloadFailed: "Download failed:",
    downloadMissingMetadata: "The asset manifest is missing a download URL. Update the app and try again.",
    downloadNoAssetHost: "The official asset host's address is unknown. Restart the app and try again.",
    dismiss: "Dismiss",
  },
  assetAction: {
    ready: "Show",
    downloadable: "Download",
    downloading: "Downloading",
    failed: "Retry",
  },
};
