// The library's error banner after a failed download: what went wrong, in the core's words
// where the core failed, until dismissed or the next download starts.

import type { DownloadProblem } from "./libraryAssets";
import { Banner } from "../frame/Banner";
import { useTexts } from "../useTexts";
import type { TextTable } from "../../text";

export function problemText(problem: DownloadProblem, t: TextTable): string {
  switch (problem.kind) {
    case "missingMetadata":
      return t.collection.downloadMissingMetadata;
    case "noAssetHost":
      return t.collection.downloadNoAssetHost;
    case "core":
      return problem.text;
  }
}

export function DownloadErrorBanner({ problem, onDismiss }: { problem: DownloadProblem; onDismiss(): void }) {
  const t = useTexts();
  return (
    <Banner tone="error" action={{ label: t.collection.dismiss, onClick: onDismiss }}>
      {t.collection.downloadFailed} {problemText(problem, t)}
    </Banner>
  );
}
