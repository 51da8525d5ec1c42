// Where a catalogue asset is downloaded from: its download path as it stands when it is already
// a web address, else joined to the official asset host's base address.

export type DownloadUrl = { ok: true; url: string } | { ok: false };

export function downloadUrlFor(downloadPath: string, baseAddress: string): DownloadUrl {
  if (/^https?:\/\//i.test(downloadPath)) return { ok: true, url: downloadPath };
  const base = baseAddress.replace(/\/+$/, "");
  if (base === "") return { ok: false };
  return { ok: true, url: `${base}/${downloadPath.replace(/^\/+/, "")}` };
}
