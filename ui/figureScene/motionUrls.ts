// The addresses of the motions a user added to a custom figure. The core answers with the stored
// file's absolute path, or null for a motion the figure no longer holds.

import { convertFileSrc, invoke } from "../platform";

export async function resolveFigureMotionUrl(figureId: string, motionId: string): Promise<string> {
  const path = await invoke("get_custom_motion_path", { id: figureId, motionId });
  if (typeof path !== "string" || path === "") throw new Error(`The figure holds no motion ${motionId}`);
  return convertFileSrc(path);
}
