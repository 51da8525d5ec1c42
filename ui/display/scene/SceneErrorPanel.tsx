// What the display case shows instead of the scene when a figure cannot be drawn. The window is
// borderless, so the whole panel doubles as a handle for moving it.

import type { MouseEvent } from "react";
import { texts, type Language } from "../../text";
import type { SceneErrorReason } from "../../figureScene/logic";
import { startWindowDragging } from "../../platform";
import { logger } from "../../shared/logger";
import { FONT_STACK } from "../../shared/fontStack";

export interface SceneErrorPanelProps {
  reason: SceneErrorReason;
  language: Language;
  onRetry: () => void;
}

function startDragFromPanel(event: MouseEvent<HTMLDivElement>): void {
  if (event.button !== 0 || (event.target as Element).closest("button") !== null) return;
  startWindowDragging().catch((error: unknown) => logger.warn("Failed to start dragging the display window", error));
}

export function SceneErrorPanel({ reason, language, onRetry }: SceneErrorPanelProps) {
  const text = texts(language).display.sceneError;
  return (
    <div
      role="alert"
      data-testid="scene-error-panel"
      onMouseDown={startDragFromPanel}
      style={{
        position: "absolute",
        inset: 0,
        display: "flex",
        flexDirection: "column",
        alignItems: "center",
        justifyContent: "center",
        gap: 8,
        padding: 16,
        boxSizing: "border-box",
        background: "rgba(0, 0, 0, 0.4)",
        color: "#ffffff",
        fontFamily: FONT_STACK,
        textAlign: "center",
        userSelect: "none",
        cursor: "move",
      }}
    >
      <div style={{ fontSize: 44, lineHeight: 1 }}>🦦</div>
      <div style={{ fontSize: 15, fontWeight: 600 }}>{text.title}</div>
      <div style={{ fontSize: 11, opacity: 0.85, maxWidth: "100%", overflowWrap: "anywhere" }}>
        {text[reason]}
      </div>
      <button
        type="button"
        onClick={onRetry}
        style={{
          marginTop: 4,
          padding: "4px 14px",
          fontSize: 12,
          color: "#ffffff",
          background: "rgba(255, 255, 255, 0.18)",
          border: "1px solid rgba(255, 255, 255, 0.6)",
          borderRadius: 6,
          cursor: "pointer",
        }}
      >
        {text.retry}
      </button>
    </div>
  );
}
