// The control panel window's root. For now only its frame; the library, composer,
// music and settings screens mount here.

import { FONT_STACK } from "../shared/fontStack";

export function ControlPanel() {
  return (
    <main
      data-testid="control-panel"
      style={{ height: "100%", background: "#f6f5f2", color: "#222", fontFamily: FONT_STACK, padding: 24, boxSizing: "border-box" }}
    >
      <h1 style={{ margin: 0 }}>Lumora3D</h1>
    </main>
  );
}
