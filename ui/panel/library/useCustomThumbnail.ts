// The address of a custom figure's thumbnail, asked of the core again whenever the record's
// `updatedAt` changes; the version in the address keeps the web view from showing an old copy.

import { useEffect, useState } from "react";
import type { CustomFigureRecord } from "../../catalogue";
import { convertFileSrc, invoke } from "../../platform";

export function versionedAddress(address: string, version: string): string {
  return `${address}${address.includes("?") ? "&" : "?"}v=${encodeURIComponent(version)}`;
}

export function useCustomThumbnail(record: CustomFigureRecord): string | null {
  const { id, updatedAt } = record;
  const [address, setAddress] = useState<string | null>(null);
  useEffect(() => {
    let current = true;
    invoke<unknown>("get_custom_thumbnail_path", { id }).then(
      (path) => {
        if (current) setAddress(typeof path === "string" && path !== "" ? versionedAddress(convertFileSrc(path), updatedAt) : null);
      },
      () => {
        if (current) setAddress(null);
      },
    );
    return () => {
      current = false;
    };
  }, [id, updatedAt]);
  return address;
}
