// What the core found in the chosen file: its verdict as a coloured badge, its size and contents, a VRM
// avatar's version, meta and licence, its warnings and errors in the user's language with what helps,
// and (unless it cannot be imported) the button that copies it into staging, held back for a very
// large file until the user confirms.

import { AvatarFacts } from "./AvatarFacts";
import { contentCounts, sizeText } from "./fileCheckSummary";
import { describeFindings } from "./findingText";
import { isBlocked, needsLargeFileConfirmation } from "./importWizardState";
import type { ImportWizardModel } from "./useImportWizard";
import { useSettingsStore } from "../../state";
import { useTexts } from "../useTexts";

export function FileCheckBox({ wizard }: { wizard: ImportWizardModel }) {
  const t = useTexts().customFigures;
  const language = useSettingsStore((state) => state.language);
  const { inspection } = wizard.state;
  if (inspection === null) return null;
  const blocked = isBlocked(inspection);
  const large = needsLargeFileConfirmation(inspection);
  const counts = contentCounts(inspection.counts, language, t);

  return (
    <section className={`inspection inspection--${inspection.classification}`} aria-label={t.classification[inspection.classification]}>
      <div className="inspection__summary">
        <span className={`inspection__badge inspection__badge--${inspection.classification}`}>{t.classification[inspection.classification]}</span>
        <span className="inspection__facts">
          {sizeText(inspection.bytes)}
          {counts !== null && <> · {counts}</>}
        </span>
      </div>
      {inspection.vrm != null && <AvatarFacts facts={inspection.vrm} />}
      {describeFindings([...inspection.warnings, ...inspection.errors], language).map(({ text, advice }, index) => (
        <p key={index} className={index < inspection.warnings.length ? "inspection__warning" : "inspection__error"}>
          {text}
          {advice !== null && <span className="inspection__advice">{advice}</span>}
        </p>
      ))}
      {large && (
        <label className="inspection__confirm">
          <input type="checkbox" checked={wizard.largeFile.confirmed} onChange={(event) => wizard.largeFile.setConfirmed(event.target.checked)} />
          <span>{t.largeFileConfirmation}</span>
        </label>
      )}
      {!blocked && (
        <button
          type="button"
          className="pill-button pill-button--filled inspection__copy"
          disabled={(large && !wizard.largeFile.confirmed) || wizard.busy !== null}
          onClick={() => void wizard.copyAndPreview()}
        >
          {wizard.busy === "copying" ? t.copying : t.copyAndPreview}
        </button>
      )}
    </section>
  );
}
