// A VRM avatar cannot be deep-copied like a plain scene (its humanoid, springs, constraints and
// expressions point into its own nodes), so each figure showing one needs an instance of its own.
// The first figure showing a file takes the loaded avatar itself; any other figure showing the same
// file at once (the showcase may list a figure twice) loads its own instance from the same file,
// under an address of its own that only differs by its fragment, so the cache frees it with the figure.

import { useEffect, useId } from "react";

/** File address -> the figure that shows the avatar loaded from it. */
const owners = new Map<string, string>();

/** The address whose loaded avatar the calling figure shows; `url` itself unless another figure shows that one. */
export function useVrmInstanceUrl(url: string, isVrm: boolean): string {
  const figure = useId();
  if (isVrm && !owners.has(url)) owners.set(url, figure);
  const owns = !isVrm || owners.get(url) === figure;
  useEffect(() => {
    if (!isVrm || !owns) return;
    owners.set(url, figure);
    return () => {
      if (owners.get(url) === figure) owners.delete(url);
    };
  }, [url, isVrm, owns, figure]);
  return owns ? url : `${url}#vrm-instance-${encodeURIComponent(figure)}`;
}
