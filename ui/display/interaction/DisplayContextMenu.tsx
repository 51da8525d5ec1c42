// The display case's right-click menu, in place of the web view's own: open the control panel,
// hide this window (the tray menu or the control panel shows it again), or cancel. It opens at
// the pointer, kept inside the small window, and any click in the page closes it.

import { useEffect, useState, type SyntheticEvent } from "react";
import "./DisplayContextMenu.css";
import { invoke, type Position } from "../../platform";
import { FONT_STACK } from "../../shared/fontStack";
import { logger } from "../../shared/logger";
import { texts, type Language } from "../../text";
import { contextMenuPosition } from "../logic";
import { useInputRegion } from "../window/inputRegion";

export interface DisplayContextMenuProps {
  language: Language;
  /** The display window; null when it could not be acquired, and then nothing hides it. */
  displayWindow: { hideWindow(): Promise<void> } | null;
}

const keepInside = (event: SyntheticEvent) => event.stopPropagation();

export function DisplayContextMenu({ language, displayWindow }: DisplayContextMenuProps) {
  const [openAt, setOpenAt] = useState<Position | null>(null);
  const text = texts(language).display.contextMenu;

  useEffect(() => {
    const open = (event: MouseEvent) => {
      event.preventDefault();
      setOpenAt(contextMenuPosition({ x: event.clientX, y: event.clientY }, { width: window.innerWidth, height: window.innerHeight }));
    };
    const close = () => setOpenAt(null);
    document.addEventListener("contextmenu", open);
    document.addEventListener("click", close);
    return () => {
      document.removeEventListener("contextmenu", open);
      document.removeEventListener("click", close);
    };
  }, []);

  // An open menu may lie over bare parts of the window, which then take the mouse too.
  const isOpen = openAt !== null;
  useEffect(() => {
    useInputRegion.setState({ menuOpen: isOpen });
    return () => useInputRegion.setState({ menuOpen: false });
  }, [isOpen]);

  if (openAt === null) return null;

  const openControlPanel = () => {
    setOpenAt(null);
    invoke("show_main_window").catch((error: unknown) => logger.error("Failed to open control panel", error));
  };
  const hideDisplayWindow = () => {
    setOpenAt(null);
    displayWindow?.hideWindow().catch((error: unknown) => logger.error("Failed to hide display window", error));
  };

  return (
    <div
      role="menu"
      data-testid="display-context-menu"
      className="display-context-menu"
      style={{ left: openAt.x, top: openAt.y, fontFamily: FONT_STACK }}
      onMouseDown={keepInside}
      onPointerDown={keepInside}
    >
      <button type="button" role="menuitem" className="display-context-menu__item" onClick={openControlPanel}>
        {text.openControlPanel}
      </button>
      <button type="button" role="menuitem" className="display-context-menu__item" onClick={hideDisplayWindow}>
        {text.hideWindow}
      </button>
      <div role="separator" className="display-context-menu__separator" />
      <button
        type="button"
        role="menuitem"
        className="display-context-menu__item display-context-menu__item--cancel"
        onClick={() => setOpenAt(null)}
      >
        {text.cancel}
      </button>
    </div>
  );
}
