// The local settings screen: its rows (`settings`), the effects block (`effects`) and the
// material and display tuning blocks (`tone`).
import type { TextsOf } from "./textTable";

/** Texts the settings screen shows the same way in both languages. */
const sharedSettingsTexts = {
  /** Reset button of the two window-size rows. */
  resetWindowSize: "重置",
  /** Accessible name of a switch that is on (pressing turns it off). */
  switchOffLabel: "关闭{title}",
  /** Accessible name of a switch that is off (pressing turns it on). */
  switchOnLabel: "开启{title}",
  /** Read-out beside a tuning slider; `value` has two decimals. */
  sliderValue: "{value}x",
  /** Title of a window-size row; `value` has one decimal. */
  windowSizeTitle: "{title}: {value}x",
} as const;

/** The material style buttons keep their English names in both languages. */
const materialStyleNames = {
  original: "Original",
  soft_matte: "Soft Matte",
} as const;

export const settingsZh = {
  settings: {
    title: "本地设置",
    viewResetTitle: "手办大小与视角复位",
    viewResetDescription: "恢复当前展示的默认大小、朝向、倾斜、缩放视距和窗口内位置",
    autoRotateTitle: "旋转展示",
    autoRotateDescription: "默认静止；打开后像现实旋转底座一样缓慢转动",
    autoStartTitle: "开机启动",
    autoStartDescription: "系统启动时自动运行桌面展示",
    autoStartLinuxDescription: "系统登录后自动运行桌面展示",
    autoStartMacosDescription: "macOS 登录项将在原生行为适配阶段接入，当前不可开启。",
    eyesFollowPointerTitle: "眼睛跟随指针",
    eyesFollowPointerDescription: "VRM 形象的眼睛看向鼠标指针，头部也会微微转动",
    soundTitle: "音效",
    soundDescription: "展示操作时播放轻量音效",
    singleWindowTitle: "单个手办窗口",
    singleWindowDescription: "只影响点击“显示手办”后的单个透明展示窗口",
    showcaseWindowTitle: "展柜窗口",
    showcaseWindowDescription: "只影响点击“显示展柜”后的多手办展示窗口",
    clickThroughTitle: "点击穿透空白处",
    clickThroughDescription: "只有手办、底座和特效接住鼠标；展示窗口的透明部分让点击、滚轮和拖动落到下面的桌面和窗口",
    hideForFullscreenTitle: "有窗口全屏时隐藏桌面展示",
    hideForFullscreenDescription: "游戏、视频或演示在桌面展示所在的显示器上全屏时，桌面展示暂时让开，退出全屏后自动回来",
    hideForFullscreenUnavailable: "当前桌面环境无法告知其他窗口是否全屏，此项不可用",
    aboutDescription: "查看版本信息、软件说明和更新状态",
    aboutAction: "查看关于",
    ...sharedSettingsTexts,
  },
  effects: {
    title: "动态特效",
    description: "给桌面展示增加轻量星尘、光环或轨迹效果",
    type: "特效类型",
    intensity: "强度",
    disable: "关闭动态特效",
    enable: "开启动态特效",
    modes: {
      auto: { label: "自动", description: "跟随当前手办系列选择轻量特效" },
      stardust: { label: "星尘", description: "细碎星点围绕展示区域慢速漂浮" },
      "soft-halo": { label: "柔光环", description: "低透明度光环衬托手办轮廓" },
      "floating-motes": { label: "漂浮微粒", description: "柔和粒子缓慢升降" },
      "moon-trail": { label: "月光轨迹", description: "细环轨迹配合少量蓝色光点" },
      "display-glow": { label: "展示微光", description: "暖色圆点微光配合脚下淡环" },
    },
    intensities: {
      subtle: "轻微",
      standard: "标准",
      prominent: "明显",
    },
  },
  tone: {
    materialTitle: "材质模式",
    materialDescription: "切换当前桌面手办的材质显示",
    materialStyles: materialStyleNames,
    displayTitle: "显示调校",
    displayDescription: "调整亮度、颜色浓度和明暗层次",
    brightness: "亮度",
    saturation: "饱和度",
    contrast: "对比度",
    highlightSoftness: "高光抑制",
    originalMaterial: "Original 材质",
    originalMaterialDescription: "调节反射相关参数",
    envIntensity: "环境反射",
    ior: "折射率",
    frameBudgetTitle: "帧率",
    frameBudgetDescription: "手办静止时不重绘；旋转、特效和底座光效按这里的帧率绘制",
    frameBudgets: {
      smooth: "流畅",
      balanced: "均衡",
      saver: "省电",
    },
  },
} as const;

export const settingsEn: TextsOf<typeof settingsZh> = {
  settings: {
    title: "Local Settings",
    viewResetTitle: "Reset figure size and view",
    viewResetDescription:
      "Restore the current display's default size, rotation, tilt, zoom distance, and in-window position",
    autoRotateTitle: "Rotating display",
    autoRotateDescription: "Static by default; when enabled, the figure turns slowly like a real rotating display base",
    autoStartTitle: "Launch at startup",
    autoStartDescription: "Start the desktop display when Windows starts",
    autoStartLinuxDescription: "Start the desktop display when you log in",
    autoStartMacosDescription:
      "macOS Login Items will be connected during native behavior work and cannot be enabled yet.",
    eyesFollowPointerTitle: "Eyes follow the pointer",
    eyesFollowPointerDescription: "VRM avatars turn their eyes, and a little their head, toward the mouse pointer",
    soundTitle: "Sound effects",
    soundDescription: "Play lightweight feedback sounds for display actions",
    singleWindowTitle: "Single figure window",
    singleWindowDescription: "Only affects the transparent window opened by Show Figure",
    showcaseWindowTitle: "Showcase window",
    showcaseWindowDescription: "Only affects the multi-figure transparent window opened by Show Showcase",
    clickThroughTitle: "Click through empty space",
    clickThroughDescription: "Only the figure, its base and effects take the mouse; clicks, scrolls and drags elsewhere reach what lies beneath",
    hideForFullscreenTitle: "Hide while a fullscreen window is in front",
    hideForFullscreenDescription:
      "While a game, video or presentation fills the desktop display's monitor, the display steps aside, and comes back when that window leaves fullscreen",
    hideForFullscreenUnavailable: "Not available on this desktop: it does not tell programs when another window is fullscreen",
    aboutDescription: "View version details, product information, and update status",
    aboutAction: "Open About",
    ...sharedSettingsTexts,
  },
  effects: {
    title: "Display Effects",
    description: "Add subtle stardust, halos, or orbit trails to the desktop display",
    type: "Effect Type",
    intensity: "Intensity",
    disable: "Disable display effects",
    enable: "Enable display effects",
    modes: {
      auto: { label: "Auto", description: "Follow the current figure series" },
      stardust: { label: "Stardust", description: "Small star particles drift around the display" },
      "soft-halo": { label: "Soft Halo", description: "Low-opacity halos outline the figure" },
      "floating-motes": { label: "Floating Motes", description: "Gentle particles rise and fall slowly" },
      "moon-trail": { label: "Moon Trail", description: "Thin orbit trails with a few blue light points" },
      "display-glow": { label: "Display Glow", description: "Warm glow dots and a faint ring near the feet" },
    },
    intensities: {
      subtle: "Subtle",
      standard: "Standard",
      prominent: "Prominent",
    },
  },
  tone: {
    materialTitle: "Material Mode",
    materialDescription: "Switch how the desktop figure material is rendered",
    materialStyles: materialStyleNames,
    displayTitle: "Display Tuning",
    displayDescription: "Adjust brightness, color intensity, and tonal depth",
    brightness: "Brightness",
    saturation: "Saturation",
    contrast: "Contrast",
    highlightSoftness: "Highlight Control",
    originalMaterial: "Original Material",
    originalMaterialDescription: "Tune reflection-related parameters",
    envIntensity: "Environment Reflection",
    ior: "IOR",
    frameBudgetTitle: "Frame Rate",
    frameBudgetDescription: "A figure at rest is not redrawn; rotation, effects and base lights are drawn at this rate",
    frameBudgets: {
      smooth: "Smooth",
      balanced: "Balanced",
      saver: "Power Saver",
    },
  },
};
