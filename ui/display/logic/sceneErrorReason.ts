// Why a figure could not be drawn, in the few words the user is shown. Loader messages carry the
// model's whole address (in the browser shell with the session's token), so the addresses are
// dropped before the message is read and the message itself is never shown.

export type SceneErrorReason = "missingFile" | "damagedFile" | "unknownError";

const ADDRESS = /\b[a-z][a-z0-9+.-]*:\/\/\S*/gi;
/** The GLB loader's own complaints and what a parser says about a file that is not one. */
const DAMAGED = /gltf|glb|json|unexpected (token|end)|typed array|out of bounds|binary|magic/i;
/** An address or path that answered with nothing. */
const MISSING = /\b404\b|not found|missing|no such file|failed to fetch|networkerror/i;

function messageOf(error: unknown): string {
  if (error instanceof Error) return error.message;
  return typeof error === "string" ? error : "";
}

export function sceneErrorReason(error: unknown): SceneErrorReason {
  const message = messageOf(error).replace(ADDRESS, "");
  if (DAMAGED.test(message)) return "damagedFile";
  if (MISSING.test(message)) return "missingFile";
  return "unknownError";
}
