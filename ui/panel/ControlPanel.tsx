// The control panel window's root. For now only its frame; the library, composer,
// music and settings screens mount here.

export function ControlPanel() {
  return (
    <main
      data-testid="control-panel"
      style={{ height: "100%", background: "#f6f5f2", color: "#222", fontFamily: "system-ui, sans-serif", padding: 24, boxSizing: "border-box" }}
    >
      <h1 style={{ margin: 0 }}>Lumora3D</h1>
    </main>
  );
}
