// The file types the section's native dialogs offer, named as the file managers show them.

import type { DialogFilter } from "../../platform";

export const DIALOG_FILTERS: Record<"glb" | "package", DialogFilter> = {
  glb: { name: "glTF Binary", extensions: ["glb"] },
  package: { name: "Lumora3D Figure", extensions: ["tessofigure"] },
};
