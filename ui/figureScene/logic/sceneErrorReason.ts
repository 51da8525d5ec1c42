// Why a figure could not be drawn, in the few words the user is shown. The loader's messages carry
// the model's whole address (in the browser shell with the session's token), so the message itself
// is never shown, and its address is dropped before it is read.

export type SceneErrorReason = "missingFile" | "damagedFile" | "unknownError";

/** How the scene's loader words every failure: "Could not load <address>: <the loader's message>". */
const LOADER_FAILURE = /^Could not load /;
const ADDRESS = /\b[a-z][a-z0-9+.-]*:\/\/\S*/gi;
/** The file was never read: gone, refused or out of reach (Chromium, WebKit and Firefox words). */
const NOT_READ = /responded with|failed to fetch|load failed|networkerror/i;
/** The core's words for a model file it cannot find. */
const MISSING = /not found|missing|no such file/i;

function messageOf(error: unknown): string {
  if (error instanceof Error) return error.message;
  return typeof error === "string" ? error : "";
}

export function sceneErrorReason(error: unknown): SceneErrorReason {
  const message = messageOf(error);
  const words = message.replace(ADDRESS, "");
  // Whatever else stops the loader comes from reading the file's contents.
  if (LOADER_FAILURE.test(message)) return NOT_READ.test(words) ? "missingFile" : "damagedFile";
  return MISSING.test(words) ? "missingFile" : "unknownError";
}
