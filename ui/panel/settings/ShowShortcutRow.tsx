// The keyboard shortcut that shows and hides the display case: its keys on a button that, pressed, waits
// for the new ones (Escape gives up), a way to turn it off, and what the desktop made of the keys the
// display case's document applied: taken by another program, or no such shortcuts on this desktop.

import { useEffect, useState } from "react";
import { SettingRow } from "./SettingRow";
import { captureStep, shortcutLabel } from "./shortcutKeys";
import { useShowShortcutStatus, type ShowShortcutState } from "./useShowShortcutStatus";
import { useTexts } from "../useTexts";
import { useSettingsStore } from "../../state";
import { fillText, type TextTable } from "../../text";
import "./ShowShortcutRow.css";

type StatusText = keyof Pick<TextTable["showShortcut"], "pending" | "taken" | "unavailable" | "invalid">;

/** The states the row words in place of its description; the others need no word. */
const STATUS_TEXTS: Partial<Record<ShowShortcutState, StatusText>> = {
  pending: "pending",
  taken: "taken",
  unavailable: "unavailable",
  invalid: "invalid",
};

export function ShowShortcutRow() {
  const t = useTexts().showShortcut;
  const shortcut = useSettingsStore((state) => state.showHideShortcut);
  const setShortcut = useSettingsStore((state) => state.setShowHideShortcut);
  const status = useShowShortcutStatus();
  const [capturing, setCapturing] = useState(false);

  useEffect(() => {
    if (!capturing) return;
    // Taken before the page's own handlers see it, so no key pressed for the shortcut acts in the panel.
    const pressed = (event: KeyboardEvent) => {
      event.preventDefault();
      event.stopPropagation();
      const step = captureStep(event);
      if (step.kind === "cancel") setCapturing(false);
      if (step.kind === "keys") {
        setShortcut(step.shortcut);
        setCapturing(false);
      }
    };
    window.addEventListener("keydown", pressed, true);
    return () => window.removeEventListener("keydown", pressed, true);
  }, [capturing, setShortcut]);

  const keys = shortcutLabel(shortcut);
  // A status of keys the setting no longer names says nothing about the current ones.
  const statusText = status?.shortcut === shortcut ? STATUS_TEXTS[status.state] : undefined;
  const description = capturing ? t.captureHint : statusText ? fillText(t[statusText], { keys }) : t.description;
  const warns = !capturing && statusText !== undefined && statusText !== "pending";

  return (
    <SettingRow title={t.title} description={description}>
      {warns && <span className="show-shortcut__warning" aria-hidden="true" />}
      {shortcut !== "" && !capturing && (
        <button type="button" className="pill-button pill-button--quiet" onClick={() => setShortcut("")}>
          {t.turnOff}
        </button>
      )}
      <button
        type="button"
        className="pill-button show-shortcut__keys"
        aria-pressed={capturing}
        aria-label={capturing || shortcut === "" ? undefined : fillText(t.change, { keys })}
        onClick={() => setCapturing(!capturing)}
      >
        {capturing ? t.capturing : shortcut === "" ? t.set : keys}
      </button>
    </SettingRow>
  );
}
