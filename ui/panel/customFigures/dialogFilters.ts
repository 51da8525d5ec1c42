// The file types the section's native dialogs and the page's file pickers offer, named as the file
// managers show them.

import type { DialogFilter } from "../../platform";

export const DIALOG_FILTERS: Record<"model" | "motion" | "package", DialogFilter> = {
  model: { name: "glTF Binary / VRM", extensions: ["glb", "vrm"] },
  motion: { name: "VRM Animation", extensions: ["vrma"] },
  package: { name: "Lumora3D Figure", extensions: ["tessofigure"] },
};

/** The same file types for a page's file picker (`<input type="file" accept>`), e.g. ".glb,.vrm". */
export function pickerAccept(filter: DialogFilter): string {
  return filter.extensions.map((extension) => `.${extension}`).join(",");
}
