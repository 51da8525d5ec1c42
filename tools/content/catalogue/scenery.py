"""What stands around the figures: bases, backdrops, themes, accessories, the starter pack."""

# (id, type, swatch, Chinese name, Chinese description, English name, English description)
BUILT_IN_BASES = [
    ("none", "none", "#FFFFFF", "无底座", "只展示手办模型，适合飞行动物、长条模型或自由摆放。",
     "No Base", "Show only the figure model for free placement."),
    ("mixed-rounds", "procedural", "#B9D8C9", "圆台混搭", "使用免费本体内置的轻量程序化圆台，为多手办展柜自动搭配。",
     "Mixed Round Stands", "Automatically matches lightweight round stands for multi-figure showcases."),
    ("classic-round", "procedural", "#D8D3C8", "经典圆台", "适合单个手办的中性展示底座。",
     "Classic Round Stand", "A neutral display stand for one figure."),
    ("museum-plinth", "procedural", "#D9D2C3", "展馆方台", "更像展柜陈列，适合 2-4 个手办。",
     "Museum Plinth", "A gallery-style stand for 2-4 figures."),
    ("acrylic-disk", "procedural", "#9ADBE8", "亚克力圆盘", "轻盈透明感，适合鲜艳模型。",
     "Acrylic Disk", "A light transparent look for colorful figures."),
    ("wooden-stage", "procedural", "#B9855B", "木纹展台", "温暖桌面感，适合日常摆放。",
     "Wooden Stage", "A warm desktop stand for daily display."),
]

# Model bases: (id, series, swatch, Chinese name, motif in Chinese, English name or None, motif in English,
# accessory image path or None, accessory description in Chinese)
MODEL_BASES = [
    ("tesso3-base", "tesso", "#D9CBB8", "月影圆台", "月影", None, "moon shadow", None, None),
    ("tesso-base-bamboo-letter", "tesso", "#9AA77E", "竹笺圆台", "竹笺", "Bamboo Letter Base", "bamboo letter",
     "/models/tesso/accessories/base-01-bamboo-letter.png", "竹片镶边、台面嵌着信笺的圆形底座参考。"),
    ("tesso-base-tea-moon", "tesso", "#D4A94D", "茶月圆台", "茶月", "Tea Moon Base", "tea moon",
     "/models/tesso/accessories/base-02-tea-moon.png", "茶金釉色、满月与茶叶纹样的圆形底座参考。"),
    ("tesso-base-cloud-wish", "tesso", "#9EB6C4", "云愿圆台", "祥云", "Cloud Wish Base", "auspicious cloud",
     "/models/tesso/accessories/base-03-cloud-wish.png", "雾蓝色调、祥云浮雕的圆形底座参考。"),
    ("tesso-base-bamboo-grove", "tesso", "#6F8D64", "竹林圆台", "竹林", "Bamboo Grove Base", "bamboo grove",
     "/models/tesso/accessories/base-04-bamboo-grove.png", "竹林纹样的圆形底座参考。"),
    ("tesso-base-ink-scroll", "tesso", "#6E6D68", "墨卷圆台", "墨卷", "Ink Scroll Base", "ink scroll",
     "/models/tesso/accessories/base-05-ink-scroll.png", "卷轴收边、水墨台面的圆形底座参考。"),
    ("tesso-base-lantern-blossom", "tesso", "#D88A82", "花灯圆台", "花灯", "Lantern Blossom Base", "lantern blossom",
     "/models/tesso/accessories/base-06-lantern-blossom.png", "花瓣与小花灯环绕的圆形底座参考。"),
    ("tiny-orbit-base-orange", "tinyOrbit", "#E9A166", "橙环星轨底座", "橙环星轨", "Orange Orbit Base", "orange orbit ring",
     "/models/tiny-orbit-crew/accessories/base-01-orbit-orange.png", "橙色星球与倾斜星轨主题的圆形 GLB 底座。"),
    ("tiny-orbit-base-lavender", "tinyOrbit", "#C8B8DF", "月眠紫环底座", "月面紫环", "Lavender Moon Base", "lavender moon",
     "/models/tiny-orbit-crew/accessories/base-02-moon-lavender.png", "薰衣草色月面与光环主题的圆形 GLB 底座。"),
    ("tiny-orbit-base-teal", "tinyOrbit", "#8CB7AC", "青绿星球底座", "青绿星球", "Teal Planet Base", "teal planet",
     "/models/tiny-orbit-crew/accessories/base-03-planet-teal.png", "青绿星球大陆主题的圆形 GLB 底座。"),
    ("tiny-orbit-base-stardust", "tinyOrbit", "#AFC7D8", "星尘轨迹底座", "星尘轨迹", "Stardust Trail Base", "stardust trail",
     "/models/tiny-orbit-crew/accessories/base-04-stardust.png", "星尘轨迹主题的圆形 GLB 底座。"),
    ("tiny-orbit-base-moonbay", "tinyOrbit", "#C6B8DE", "月湾观测底座", "月湾观测站", "Moonbay Base", "moon-bay observatory",
     "/models/tiny-orbit-crew/accessories/base-05-moonbay.png", "月湾陨坑与小观测站主题的圆形 GLB 底座。"),
    ("tiny-orbit-base-galaxy", "tinyOrbit", "#9AB0C8", "银河巡航底座", "银河巡航", "Galaxy Cruise Base", "galaxy cruise",
     "/models/tiny-orbit-crew/accessories/base-06-galaxy.png", "旋涡银河主题的圆形 GLB 底座。"),
]

SERIES_LABEL = {"tesso": "TESSO", "tinyOrbit": "Zozi Duzez Crew"}
MODEL_BASE_VERSION = "2026.07.05.1"

BACKDROPS = [
    {"id": "transparent", "name": "透明桌面", "type": "transparent", "description": "完全融入桌面背景。", "swatch": "#F7F7F2"},
    {"id": "soft-gradient", "name": "柔和渐变", "type": "gradient", "description": "轻柔浅色渐变，适合截图和展柜预览。",
     "swatch": "#E7EEE7", "gradientFrom": "#F8F3EA", "gradientTo": "#DDEBE4"},
    {"id": "gallery-gradient", "name": "展馆灯光", "type": "gradient", "description": "偏展厅灯光的浅色渐变背景。",
     "swatch": "#DCE2E6", "gradientFrom": "#F3EEE3", "gradientTo": "#CBD9E8"},
    {"id": "warm-solid", "name": "暖灰背景", "type": "solid", "description": "低干扰暖灰色背景。", "swatch": "#D8D3C8",
     "color": "#D8D3C8"},
]

# (id, Chinese-list name, English name, series, base, backdrop, Chinese description, English description)
THEMES = [
    ("mini-gallery", "Mini Gallery", "Mini Gallery", "tesso", "classic-round", "gallery-gradient",
     "TESSO 系列的六手办免费本体展柜。", "A free six-figure TESSO showcase."),
    ("tiny-orbit-crew", "Zozi Duzez Crew", "Zozi Duzez Crew", "tinyOrbit", "tiny-orbit-base-lavender", "transparent",
     "六个宇航员小人的太空系列展柜。", "A space showcase with six tiny astronaut figures."),
    ("abyssal-reverie", "Radudoz Ovudado", "Radudoz Ovudado", "abyssalReverie", "classic-round", "transparent",
     "深渊旧梦系列的克苏鲁风格怪物手办展柜。", "A dark sea-dream showcase of monster figures."),
    ("glowdrift-companions", "dira", "Rozorerez Urezudoz", "mooncloudDrifters", "none", "transparent",
     "六个自带主题底座的漂浮小旅人手办展柜。", "Six floating little travelers with themed bases."),
    ("city-muse", "zizi", "Zuvu Daza", "cityMuse", "classic-round", "transparent",
     "六位成年校园生活角色组成的都会收藏手办展柜。", "Six original adult campus-life figures in one metropolitan collection."),
]

SHOWCASE_MIXED_BASE_IDS = ["classic-round", "museum-plinth", "acrylic-disk", "wooden-stage"]

STARTER_PACK = {"id": "starter-pack", "name": "Starter Pack",
                "description": "Free offline TESSO figure preview bundled with TESSO Desktop Display."}
