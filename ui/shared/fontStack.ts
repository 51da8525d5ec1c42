// The interface's typeface: the desktop's own first, then Noto Sans CJK for Chinese and Noto Color Emoji
// for emoji, which a minimal system lacks and the scripts install, then any sans-serif face. The emoji
// face comes after the text faces, or digits and "#" would be drawn as emoji keycaps.
export const FONT_STACK = 'system-ui, "Noto Sans CJK SC", "Noto Color Emoji", sans-serif';
