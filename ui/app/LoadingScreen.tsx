// Shown before the settings (and so the language) are known: the Chinese text.
import { texts } from "../text";
import { FONT_STACK } from "../shared/fontStack";

export interface LoadingScreenProps {
  /** The window detection's diagnostic line, once one has been recorded. */
  diagnostic: string | null;
}

export function LoadingScreen({ diagnostic }: LoadingScreenProps) {
  return (
    <div
      style={{
        display: "flex",
        flexDirection: "column",
        alignItems: "center",
        justifyContent: "center",
        height: "100%",
        gap: 8,
        fontFamily: FONT_STACK,
      }}
    >
      <div>{texts("zh").startup.loading}</div>
      {diagnostic !== null && <div style={{ fontSize: 11, opacity: 0.6 }}>{diagnostic}</div>}
    </div>
  );
}
