// The keyboard shortcut that shows and hides the desktop display: its keys on a button that, pressed, waits
// for the new ones (Escape, leaving the window or a press elsewhere gives up; keys that belong to other
// programs are refused there), a way to turn it off, and what the desktop made of the keys the display
// case's document applied: taken by another program, or no such shortcuts on this desktop.

import { useEffect, useRef, useState } from "react";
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
  /** The last keys pressed while waiting that belong to other programs, to say why they were not taken. */
  const [refused, setRefused] = useState<string | null>(null);
  const keysButton = useRef<HTMLButtonElement>(null);

  useEffect(() => {
    if (!capturing) return;
    const stop = () => {
      setCapturing(false);
      setRefused(null);
    };
    // Taken before the page's own handlers see it, so no key pressed for the shortcut acts in the panel.
    const pressed = (event: KeyboardEvent) => {
      event.preventDefault();
      event.stopPropagation();
      const step = captureStep(event);
      if (step.kind === "cancel") stop();
      if (step.kind === "refused") setRefused(step.shortcut);
      if (step.kind === "keys") {
        setShortcut(step.shortcut);
        stop();
      }
    };
    // Waiting ends with the user's attention elsewhere, so keys typed later in a field stay the field's.
    const pointedElsewhere = (event: PointerEvent) => {
      if (!(event.target instanceof Node && keysButton.current?.contains(event.target))) stop();
    };
    const hidden = () => {
      if (document.visibilityState === "hidden") stop();
    };
    window.addEventListener("keydown", pressed, true);
    window.addEventListener("blur", stop);
    window.addEventListener("pointerdown", pointedElsewhere, true);
    document.addEventListener("visibilitychange", hidden);
    return () => {
      window.removeEventListener("keydown", pressed, true);
      window.removeEventListener("blur", stop);
      window.removeEventListener("pointerdown", pointedElsewhere, true);
      document.removeEventListener("visibilitychange", hidden);
    };
  }, [capturing, setShortcut]);

  const keys = shortcutLabel(shortcut);
  // A status of keys the setting no longer names says nothing about the current ones.
  const statusText = status?.shortcut === shortcut ? STATUS_TEXTS[status.state] : undefined;
  const restingLine = shortcut === "" ? t.off : statusText ? fillText(t[statusText], { keys }) : t.description;
  const waitingLine = refused === null ? t.captureHint : fillText(t.refused, { keys: shortcutLabel(refused) });
  const description = capturing ? waitingLine : restingLine;
  const warns = capturing ? refused !== null : shortcut !== "" && statusText !== undefined && statusText !== "pending";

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
        ref={keysButton}
        className="pill-button show-shortcut__keys"
        aria-pressed={capturing}
        aria-label={capturing || shortcut === "" ? undefined : fillText(t.change, { keys })}
        onClick={() => {
          setCapturing(!capturing);
          setRefused(null);
        }}
      >
        {capturing ? t.capturing : shortcut === "" ? t.set : keys}
      </button>
    </SettingRow>
  );
}
