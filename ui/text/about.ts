// The about page: product tile, badges and the update box with its status line and details.
import type { TextsOf } from "./textTable";

export const aboutZh = {
  about: {
    version: "版本 {version}",
    description: "把 3D 电子手办摆进 Windows 桌面。本体免费，内置手办可离线陈列。",
    descriptionMacos: "把 3D 电子手办摆进 Mac 桌面。本体免费，内置手办可离线陈列。",
    descriptionLinux: "把 3D 电子手办摆进 Linux 桌面。本体免费，内置手办可离线陈列。",
    windows: "Windows 10/11",
    macos: "macOS 12+",
    linux: "Linux",
    local: "本地可用",
    free: "免费使用",
    updateIdle: "点击检查是否有新版本",
    checkUpdate: "检查更新",
    updateUnavailable: "当前平台暂不支持",
    updateUnavailableDescription: "当前平台暂未接入应用更新。",
    checkingUpdate: "正在检查...",
    openingDownload: "正在打开下载...",
    updateCurrent: "当前已是最新版本",
    updateAvailable: "发现新版本 {version}",
    updateError: "暂时无法检查更新，请稍后再试",
    currentVersion: "当前版本",
    latestVersion: "最新版本",
    releaseDate: "发布日期",
    installerSize: "安装包大小",
    sha256: "SHA256",
    updateNotes: "更新说明",
    downloadUpdate: "下载新版",
    downloadOpenError: "无法打开安装包下载链接，请稍后重试。",
  },
} as const;

export const aboutEn: TextsOf<typeof aboutZh> = {
  about: {
    version: "Version {version}",
    description:
      "Place collectible 3D figures directly on your Windows desktop. The app is free, and bundled figures work offline.",
    descriptionMacos:
      "Place collectible 3D figures directly on your Mac desktop. The app is free, and bundled figures work offline.",
    descriptionLinux:
      "Place collectible 3D figures directly on your Linux desktop. The app is free, and bundled figures work offline.",
    windows: "Windows 10/11",
    macos: "macOS 12+",
    linux: "Linux",
    local: "Local first",
    free: "Free to use",
    updateIdle: "Check whether a newer version is available",
    checkUpdate: "Check for Updates",
    updateUnavailable: "Updates unavailable",
    updateUnavailableDescription: "Updates are not available for this platform yet.",
    checkingUpdate: "Checking...",
    openingDownload: "Opening Download...",
    updateCurrent: "You are on the latest version",
    updateAvailable: "New version available: {version}",
    updateError: "Could not check for updates. Please try again later.",
    currentVersion: "Current version",
    latestVersion: "Latest version",
    releaseDate: "Release date",
    installerSize: "Installer size",
    sha256: "SHA256",
    updateNotes: "Release notes",
    downloadUpdate: "Download Update",
    downloadOpenError: "Could not open the installer download. Please try again.",
  },
};
