// A VRM avatar cannot be deep-copied like a plain scene (its humanoid, springs, constraints and
// expressions point into its own nodes), so each figure showing one shows an instance of its own: the
// figure's first showing on its stage shows the avatar loaded from the file's address, each further
// showing of the same figure (the showcase may list a figure twice) one loaded from an address of its
// own that differs only by its fragment, which the request leaves out: the same file, read for that
// showing, and freed by the cache with it.

/** The address of the avatar of the figure's showing `occurrence` (0 for its first) of the file at `url`. */
export function vrmInstanceUrl(url: string, occurrence: number): string {
  return occurrence === 0 ? url : `${url}#vrm-instance-${occurrence}`;
}
