"""The control panel's palette and the measures every illustration shares."""

WIDTH, HEIGHT = 960, 420

PAPER = "#fffbf5"
CARD = "#ffffff"
OUTLINE = "#e8e0d2"
MINT = "#7bc8a8"
GREEN = "#5bae92"
DEEP_GREEN = "#47927a"
INK = "#25221f"
LILAC = "#b7a4d7"
BAR = "#d9d2c7"
ERROR = "#e06c5f"
ERROR_TINT = "#fdf1ef"
WHITE = "#ffffff"

OUTLINE_WIDTH = 3  # card edges, pages, figure outlines
LINE_WIDTH = 6  # arrows, check marks, connectors and other symbols
CARD_RADIUS = 24
SHADOW_DROP = 8  # a soft shadow is the same shape, moved down and faintly inked
SHADOW_OPACITY = 0.07

FONT = "Inter, 'Noto Sans', Arial, sans-serif"
