// The text shown to the user for a caught failure. Bridge calls reject with plain strings,
// components throw Error objects; anything else has no message worth showing.

export const UNKNOWN_ERROR_TEXT = "未知错误";

export function errorMessageOf(error: unknown): string {
  if (error instanceof Error && error.message !== "") return error.message;
  if (typeof error === "string" && error !== "") return error;
  return UNKNOWN_ERROR_TEXT;
}
