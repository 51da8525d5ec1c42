// The edit dialog's motions: the two roles (at rest, on a click), each chosen automatically or set to
// one of the model's clips or added motions, and the list of added motions with its buttons.

import { useId } from "react";
import { AddedMotions } from "./AddedMotions";
import { takesMotions } from "./editFigureState";
import { roleChoices, type MotionRole } from "./motionChoices";
import { MotionRoleChoice } from "./MotionRoleChoice";
import type { EditFigureModel } from "./useEditFigure";
import { fillText } from "../../text";
import { useTexts } from "../useTexts";
import "./FigureMotions.css";

const ROLES: readonly { role: MotionRole; label: "atRest" | "onClick" }[] = [
  { role: "idle", label: "atRest" },
  { role: "react", label: "onClick" },
];

export function FigureMotions({ edit }: { edit: EditFigureModel }) {
  const t = useTexts().customFigureMotions;
  const titleId = useId();
  const { details, motions, roles } = edit.state;
  const isVrm = takesMotions(edit.state);
  const clips = details.status === "ready" ? details.details.clips : [];

  return (
    <section className="figure-motions" aria-labelledby={titleId}>
      <h3 id={titleId} className="figure-motions__title">
        {t.title}
      </h3>
      {details.status === "loading" && (
        <p className="figure-motions__note" role="status">
          {t.loading}
        </p>
      )}
      {details.status === "failed" && (
        <p className="figure-motions__error" role="alert">
          {fillText(t.detailsFailed, { message: details.error })}
        </p>
      )}
      {details.status === "ready" && (
        <>
          <div className="figure-motions__roles">
            {ROLES.map(({ role, label }) => (
              <MotionRoleChoice
                key={role}
                label={t[label]}
                value={roles[role]}
                choices={roleChoices(clips, motions, isVrm, roles[role])}
                onChange={(value) => edit.chooseRole(role, value)}
              />
            ))}
          </div>
          {clips.length === 0 && !isVrm && <p className="figure-motions__note">{t.noClips}</p>}
          {!isVrm && <p className="figure-motions__note">{t.vrmOnly}</p>}
          {/* Motions a figure holds stay removable even once its model no longer reads as an avatar. */}
          {(isVrm || motions.length > 0) && <AddedMotions edit={edit} canAdd={isVrm} />}
        </>
      )}
    </section>
  );
}
