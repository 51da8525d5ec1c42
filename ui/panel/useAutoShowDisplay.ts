// The display case appears by itself shortly after the panel first does, once per document.

import { useEffect } from "react";
import { AUTO_SHOW_DELAY_MS, showDisplayWindow } from "./displayWindow";
import { focusWindow } from "../platform";

let displayShownByItself = false;

/** Showing the display case focuses it; the panel takes the focus back when it had it. */
async function showDisplayByItself(): Promise<void> {
  displayShownByItself = true;
  const panelHadFocus = document.hasFocus();
  await showDisplayWindow();
  if (panelHadFocus) await focusWindow().catch(() => {});
}

export function useAutoShowDisplay(): void {
  useEffect(() => {
    if (displayShownByItself) return;
    const timer = setTimeout(() => void showDisplayByItself(), AUTO_SHOW_DELAY_MS);
    return () => clearTimeout(timer);
  }, []);
}
