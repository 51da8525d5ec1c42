// What the last check learnt about the newest release, under the update box's status line.

import { checksumStart, installerSizeText, releaseNoteLines } from "./releaseText";
import type { UpdateManifest } from "./updateManifest";
import { useTexts } from "../useTexts";
import { useSettingsStore } from "../../state";

export interface ReleaseDetailsProps {
  manifest: UpdateManifest;
  currentVersion: string;
}

export function ReleaseDetails({ manifest, currentVersion }: ReleaseDetailsProps) {
  const a = useTexts().about;
  const language = useSettingsStore((state) => state.language);
  const notes = releaseNoteLines(manifest.notes, language);
  const rows: [string, string][] = [
    [a.currentVersion, `v${currentVersion}`],
    [a.latestVersion, `v${manifest.version}`],
    [a.releaseDate, manifest.releaseDate],
    [a.installerSize, installerSizeText(manifest.sizeBytes)],
  ];

  return (
    <div className="release-details" data-testid="release-details">
      <dl className="release-details__facts">
        {rows.map(([term, value]) => (
          <div key={term} className="release-details__fact">
            <dt>{term}</dt>
            <dd>{value}</dd>
          </div>
        ))}
        {manifest.sha256 !== undefined && (
          <div className="release-details__fact">
            <dt>{a.sha256}</dt>
            <dd className="release-details__checksum">{checksumStart(manifest.sha256)}</dd>
          </div>
        )}
      </dl>
      {notes.length > 0 && (
        <div className="release-details__notes">
          <h4 className="release-details__notes-title">{a.updateNotes}</h4>
          {notes.map((line, index) => (
            <p key={index} className="release-details__note">
              - {line}
            </p>
          ))}
        </div>
      )}
    </div>
  );
}
