import { texts } from "../text";
import { FONT_STACK } from "../shared/fontStack";

export interface PanelErrorScreenProps {
  message: string;
  onReload: () => void;
}

export function PanelErrorScreen({ message, onReload }: PanelErrorScreenProps) {
  // The guard's texts stay Chinese: the settings that name the language may be what failed.
  const text = texts("zh").panelError;
  return (
    <div
      role="alert"
      style={{
        display: "flex",
        flexDirection: "column",
        alignItems: "center",
        justifyContent: "center",
        height: "100%",
        gap: 12,
        fontFamily: FONT_STACK,
        textAlign: "center",
      }}
    >
      <div style={{ fontSize: 48 }}>😿</div>
      <h1 style={{ margin: 0, fontSize: 22 }}>{text.title}</h1>
      <p style={{ margin: 0 }}>{text.description}</p>
      <pre style={{ margin: 0, fontSize: 12, opacity: 0.7, whiteSpace: "pre-wrap" }}>{message}</pre>
      <button type="button" onClick={onReload}>
        {text.reload}
      </button>
    </div>
  );
}
