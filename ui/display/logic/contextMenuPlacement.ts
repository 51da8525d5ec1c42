// Where the display case's right-click menu opens: at the pointer, pulled left and up just enough
// for the whole menu to stay inside the small window.

import type { Position, Size } from "../../platform";

export const CONTEXT_MENU_SIZE: Size = { width: 160, height: 112 };

export function contextMenuPosition(pointer: Position, windowSize: Size, menu: Size = CONTEXT_MENU_SIZE): Position {
  return {
    x: pointer.x + menu.width > windowSize.width ? windowSize.width - menu.width : pointer.x,
    y: pointer.y + menu.height > windowSize.height ? windowSize.height - menu.height : pointer.y,
  };
}
