// The custom figures section: a header card that leads to the tutorials and the import wizard,
// the list's error, notice and loading or empty states, and the grid of the user's figures with
// what their buttons report.

import { useEffect, useRef, useState } from "react";
import { deleteCustomFigure, exportCustomFigure, revealCustomFigure, type ActionOutcome } from "./customFigureActions";
import { EditFigureDialog } from "./EditFigureDialog";
import { ImportWizard } from "./ImportWizard";
import { ManagedFigureCard } from "./ManagedFigureCard";
import type { CustomFigureRecord } from "../../catalogue";
import { useCustomFigureStore, useSettingsStore } from "../../state";
import { Banner } from "../frame/Banner";
import { showCustomFigure } from "../library/figureActions";
import { usePanelStore } from "../panelStore";
import { useTexts } from "../useTexts";
import "./CustomFiguresScreen.css";

export function CustomFiguresScreen() {
  const t = useTexts();
  const c = t.customFigures;
  const figures = useCustomFigureStore((state) => state.figures);
  const status = useCustomFigureStore((state) => state.status);
  const error = useCustomFigureStore((state) => state.error);
  const notice = useCustomFigureStore((state) => state.notice);
  const currentId = useSettingsStore((state) => state.currentPet.id);
  const goTo = usePanelStore((state) => state.goTo);
  const [wizardOpen, setWizardOpen] = useState(false);
  const [editing, setEditing] = useState<CustomFigureRecord | null>(null);
  const [outcome, setOutcome] = useState<ActionOutcome | null>(null);
  // The button that reported may be far down the grid: its outcome is brought into sight.
  const outcomeBanner = useRef<HTMLDivElement>(null);
  useEffect(() => {
    outcomeBanner.current?.scrollIntoView({ block: "nearest", behavior: "smooth" });
  }, [outcome]);
  const dismiss = { label: t.notice.dismiss, accessibleName: t.notice.dismissLabel };

  useEffect(() => {
    const store = useCustomFigureStore.getState();
    if (store.status === "idle") void store.refresh();
  }, []);

  const report = (action: Promise<ActionOutcome | null>) => {
    setOutcome(null);
    void action.then(setOutcome);
  };
  const openWizard = () => setWizardOpen(true);

  return (
    <div className="custom-figures">
      <section className="custom-figures__intro">
        <div className="custom-figures__intro-text">
          <div className="eyebrow">{c.localOnly}</div>
          <h2 className="custom-figures__title">{c.title}</h2>
          <p className="custom-figures__description">{c.descriptionText}</p>
        </div>
        <div className="custom-figures__intro-actions">
          <button type="button" className="pill-button" onClick={() => goTo("tutorials")}>
            {c.tutorials}
          </button>
          <button type="button" className="pill-button pill-button--filled" onClick={openWizard}>
            {c.importFigure}
          </button>
        </div>
      </section>

      {error !== null && (
        <Banner tone="error" action={{ label: c.retry, onClick: () => void useCustomFigureStore.getState().refresh() }}>
          {error}
        </Banner>
      )}
      {notice !== null && (
        <Banner tone="success" action={{ ...dismiss, onClick: () => useCustomFigureStore.getState().setNotice(null) }}>
          {notice}
        </Banner>
      )}
      {outcome !== null && (
        <Banner ref={outcomeBanner} tone={outcome.kind === "failed" ? "error" : "success"} action={{ ...dismiss, onClick: () => setOutcome(null) }}>
          {outcome.text}
        </Banner>
      )}

      {figures.length === 0 ? (
        status === "loading" || status === "idle" ? (
          <p className="custom-figures__loading" role="status">
            {c.loading}
          </p>
        ) : (
          <section className="custom-figures__empty">
            <div className="custom-figures__empty-mark" aria-hidden="true">
              ✦
            </div>
            <h3 className="custom-figures__empty-title">{c.emptyTitle}</h3>
            <p className="custom-figures__empty-text">{c.emptyDescription}</p>
            <button type="button" className="pill-button pill-button--filled" onClick={openWizard}>
              {c.chooseModelFile}
            </button>
          </section>
        )
      ) : (
        <div className="library-grid custom-figures__grid">
          {figures.map((record) => (
            <ManagedFigureCard
              key={record.id}
              record={record}
              displaying={record.id === currentId}
              onDisplay={() => void showCustomFigure(record)}
              onEdit={() => setEditing(record)}
              onReveal={() => report(revealCustomFigure(record, t))}
              onExport={() => report(exportCustomFigure(record, t))}
              onDelete={() => report(deleteCustomFigure(record, t))}
            />
          ))}
        </div>
      )}

      {wizardOpen && <ImportWizard onClose={() => setWizardOpen(false)} />}
      {editing !== null && <EditFigureDialog record={editing} onClose={() => setEditing(null)} />}
    </div>
  );
}
