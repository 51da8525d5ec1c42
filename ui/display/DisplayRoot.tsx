// The display case window's root, loaded as its own chunk so the control panel never pays
// for the 3D scene. The window itself is transparent, so nothing here may paint a background.

import { useEffect } from "react";

export default function DisplayRoot() {
  useEffect(() => {
    document.documentElement.style.background = "transparent";
    document.body.style.background = "transparent";
  }, []);

  return <div data-testid="display-root" style={{ position: "fixed", inset: 0, background: "transparent", overflow: "hidden" }} />;
}
