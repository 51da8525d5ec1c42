// The library's asset record for as long as the library is shown: the model cache is read once
// when it opens, and downloads run through the core with their progress streamed back. Several
// downloads may run at once, one per asset id.

import { useCallback, useEffect, useRef, useState } from "react";
import { assetBaseAddress } from "./assetBase";
import { downloadUrlFor } from "./downloadUrl";
import {
  acceptableCachedIds,
  downloadFailed,
  downloadProgressed,
  downloadStarted,
  downloadSucceeded,
  NO_LIBRARY_ASSETS,
  problemDismissed,
  withCachedIds,
  type LibraryAssets,
} from "./libraryAssets";
import { catalogue, type DownloadDescriptor } from "../../catalogue";
import { Channel, invoke } from "../../platform";
import { errorMessageOf } from "../../shared/errorMessage";
import { isJsonObject } from "../../shared/jsonValue";

export interface LibraryAssetControls {
  assets: LibraryAssets;
  /** Starts a download unless one of this id is running; without a descriptor the catalogue lacks its address. */
  download(assetId: string, descriptor: DownloadDescriptor | undefined): void;
  dismissProblem(): void;
}

function progressOf(message: unknown): number {
  return isJsonObject(message) && typeof message.progress === "number" ? message.progress : Number.NaN;
}

export function useLibraryAssets(): LibraryAssetControls {
  const [assets, setAssets] = useState<LibraryAssets>(NO_LIBRARY_ASSETS);
  const running = useRef(new Set<string>());

  useEffect(() => {
    let open = true;
    invoke<unknown>("list_cached_models").then(
      (reply) => {
        if (open) setAssets((current) => withCachedIds(current, acceptableCachedIds(reply, catalogue.expectedVersions)));
      },
      // Without the list every downloadable item simply offers its download.
      () => {},
    );
    return () => {
      open = false;
    };
  }, []);

  const download = useCallback((assetId: string, descriptor: DownloadDescriptor | undefined) => {
    if (running.current.has(assetId)) return;
    if (descriptor === undefined) {
      setAssets((current) => downloadFailed(current, assetId, { kind: "missingMetadata" }));
      return;
    }
    running.current.add(assetId);
    setAssets((current) => downloadStarted(current, assetId));
    const progress = new Channel<unknown>((message) =>
      setAssets((current) => downloadProgressed(current, assetId, progressOf(message))),
    );
    void (async () => {
      try {
        const url = downloadUrlFor(descriptor.downloadPath, await assetBaseAddress());
        if (!url.ok) {
          setAssets((current) => downloadFailed(current, assetId, { kind: "noAssetHost" }));
          return;
        }
        await invoke("download_model_asset", {
          petId: assetId,
          url: url.url,
          version: descriptor.assetVersion ?? "1.0",
          expectedSha256: descriptor.sha256,
          expectedBytes: descriptor.bytes,
          onProgress: progress,
        });
        setAssets((current) => downloadSucceeded(current, assetId));
      } catch (error) {
        setAssets((current) => downloadFailed(current, assetId, { kind: "core", text: errorMessageOf(error) }));
      } finally {
        progress.close();
        running.current.delete(assetId);
      }
    })();
  }, []);

  const dismissProblem = useCallback(() => setAssets(problemDismissed), []);

  return { assets, download, dismissProblem };
}
