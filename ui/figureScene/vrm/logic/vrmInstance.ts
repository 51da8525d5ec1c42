// A VRM avatar cannot be deep-copied like a plain scene (its humanoid, springs, constraints and
// expressions point into its own nodes), so each figure showing one shows an instance of its own: the
// figure in the first place of its stage shows the avatar loaded from the file's address, the one in
// any other place (the showcase may list a figure twice) one loaded from an address of its own that
// differs only by its fragment, which the request leaves out: the same file, read for that place, and
// freed by the cache with it.

/** The address of the avatar shown in place `place` (0 for the first) of the file at `url`. */
export function vrmInstanceUrl(url: string, place: number): string {
  return place === 0 ? url : `${url}#vrm-instance-${place}`;
}
