// Which installer addresses the about page will hand to the system's browser: only the official asset
// host's releases folder of this platform, over https, so a tampered or mistaken manifest cannot send
// the user to another site or another kind of file.

const INSTALLERS = {
  windows: { folder: "/releases/windows/", extension: ".exe" },
  macos: { folder: "/releases/macos/", extension: ".dmg" },
} as const;

/**
 * Whether `address` is an installer of `platform` on the host named `officialHost`. The host name is
 * compared, not the port: in development the local asset host adds a port to the official name.
 */
export function isInstallerAddress(address: string, platform: "windows" | "macos", officialHost: string): boolean {
  let url: URL;
  try {
    url = new URL(address);
  } catch {
    return false;
  }
  const { folder, extension } = INSTALLERS[platform];
  return (
    url.protocol === "https:" &&
    officialHost !== "" &&
    url.hostname === officialHost.toLowerCase() &&
    url.pathname.startsWith(folder) &&
    url.pathname.toLowerCase().endsWith(extension)
  );
}

/** The host name of the asset host's base address, "" when the base is not an address. */
export function hostNameOf(baseAddress: string): string {
  try {
    return new URL(baseAddress).hostname;
  } catch {
    return "";
  }
}
