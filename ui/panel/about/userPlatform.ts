// Which desktop the interface runs on, as far as updates care: read from the web view's user agent.

export type UserPlatform = "windows" | "macos" | "other";

/** Phones and tablets first: their agents also name the desktop systems they descend from. */
export function platformOf(userAgent: string): UserPlatform {
  if (/iPhone|iPad|iPod|Android/.test(userAgent)) return "other";
  if (/Windows/.test(userAgent)) return "windows";
  if (/Macintosh|Mac OS X/.test(userAgent)) return "macos";
  return "other";
}

export function currentPlatform(): UserPlatform {
  return platformOf(navigator.userAgent);
}

/** Update installers are published for Windows and macOS only. */
export function updatesSupported(platform: UserPlatform): platform is "windows" | "macos" {
  return platform !== "other";
}
