// A modal dialog over the dimmed panel: labelled by its heading, closed by Escape and (unless it
// holds work a stray click would lose) by a click on the dimmed surroundings, and holding the
// keyboard focus while it is open.

import { useEffect, useRef, type KeyboardEvent, type ReactNode } from "react";
import "./Modal.css";

export interface ModalProps {
  /** Element id of the dialog's heading. */
  labelledBy: string;
  onClose(): void;
  /** False for a dialog whose content a stray click outside it must not throw away. */
  closeOnBackdrop?: boolean;
  className?: string;
  children: ReactNode;
}

const FOCUSABLE = "button:not([disabled]), [href], input, select, textarea, [tabindex]:not([tabindex='-1'])";

export function Modal({ labelledBy, onClose, closeOnBackdrop = true, className, children }: ModalProps) {
  const dialog = useRef<HTMLDivElement>(null);

  // A focused control that goes away (a finished step) or is disabled drops the focus to the page,
  // where the dialog's own keys no longer see Tab and Escape: the focus is taken back.
  const latestClose = useRef(onClose);
  latestClose.current = onClose;
  useEffect(() => {
    const box = dialog.current;
    if (box === null) return;
    const outside = (target: EventTarget | null) => !(target instanceof Node && box.contains(target));
    const keepFocus = (event: FocusEvent) => {
      if (outside(event.target)) box.focus();
    };
    const strayKey = (event: globalThis.KeyboardEvent) => {
      if (!outside(document.activeElement)) return;
      if (event.key === "Escape") latestClose.current();
      else if (event.key === "Tab") box.focus();
      else return;
      event.preventDefault();
    };
    document.addEventListener("focusin", keepFocus);
    document.addEventListener("keydown", strayKey);
    return () => {
      document.removeEventListener("focusin", keepFocus);
      document.removeEventListener("keydown", strayKey);
    };
  }, []);

  // Declared after the effect above, so that the focus given back on closing is not taken again.
  useEffect(() => {
    const before = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    dialog.current?.focus();
    return () => before?.focus();
  }, []);

  const onKeyDown = (event: KeyboardEvent) => {
    if (event.key === "Escape") {
      event.stopPropagation();
      onClose();
      return;
    }
    if (event.key !== "Tab" || dialog.current === null) return;
    // Tab and Shift+Tab go round the dialog's own controls.
    const controls = Array.from(dialog.current.querySelectorAll<HTMLElement>(FOCUSABLE));
    const first = controls[0];
    const last = controls[controls.length - 1];
    if (first === undefined || last === undefined) return;
    if (event.shiftKey && (document.activeElement === first || document.activeElement === dialog.current)) {
      event.preventDefault();
      last.focus();
    } else if (!event.shiftKey && document.activeElement === last) {
      event.preventDefault();
      first.focus();
    }
  };

  return (
    <div
      className="modal-backdrop"
      data-testid="modal-backdrop"
      onMouseDown={(event) => {
        if (closeOnBackdrop && event.target === event.currentTarget) onClose();
      }}
    >
      <div
        ref={dialog}
        className={`modal${className ? ` ${className}` : ""}`}
        role="dialog"
        aria-modal="true"
        aria-labelledby={labelledBy}
        tabIndex={-1}
        onKeyDown={onKeyDown}
      >
        {children}
      </div>
    </div>
  );
}
