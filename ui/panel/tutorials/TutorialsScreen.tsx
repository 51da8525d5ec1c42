// The illustrated tutorials: a column of the four guides (the one read last opens again, its
// completion marked with ✓) beside the chosen guide's article with its numbered, illustrated steps
// and the button that marks it complete.

import { useEffect, useMemo, useState } from "react";
import { tutorialsOf, type Tutorial, type TutorialId } from "./tutorialContent";
import { useTutorialProgress } from "./useTutorialProgress";
import { useTexts } from "../useTexts";
import "./TutorialsScreen.css";

const ARTICLE_ID = "tutorial-article";

function TutorialArticle({ tutorial, completed, onComplete }: { tutorial: Tutorial; completed: boolean; onComplete(): void }) {
  const t = useTexts().tutorials;
  return (
    <article id={ARTICLE_ID} className="tutorial-article" tabIndex={-1} aria-labelledby="tutorial-article-title">
      <div className="eyebrow">{tutorial.duration}</div>
      <h2 id="tutorial-article-title" className="tutorial-article__title">
        {tutorial.title}
      </h2>
      <p className="tutorial-article__summary">{tutorial.summary}</p>
      {tutorial.steps.map((step, index) => (
        <section key={step.id} className="tutorial-step" aria-labelledby={`tutorial-step-${step.id}`}>
          <header className="tutorial-step__head">
            <span className="tutorial-step__number" aria-hidden="true">
              {index + 1}
            </span>
            <h3 id={`tutorial-step-${step.id}`} className="tutorial-step__title">
              {step.title}
            </h3>
          </header>
          <img className="tutorial-step__image" src={step.image} alt={step.imageAlt} width={960} height={420} />
          <p className="tutorial-step__body">{step.body}</p>
          <ul className="tutorial-step__checks">
            {step.checks.map((check) => (
              <li key={check} className="tutorial-step__check">
                ✓ {check}
              </li>
            ))}
          </ul>
        </section>
      ))}
      <button
        type="button"
        className={`pill-button ${completed ? "tutorial-article__done" : "pill-button--filled"}`}
        onClick={onComplete}
      >
        {completed ? t.completed : t.markComplete}
      </button>
    </article>
  );
}

export function TutorialsScreen() {
  const t = useTexts().tutorials;
  const tutorials = useMemo(() => tutorialsOf(t.guides), [t.guides]);
  const { progress, opened, completed } = useTutorialProgress();
  const [selected, setSelected] = useState<TutorialId>(() => {
    const last = tutorials.find((tutorial) => tutorial.id === progress.lastOpened);
    return (last ?? tutorials[0]!).id;
  });
  const tutorial = tutorials.find((candidate) => candidate.id === selected) ?? tutorials[0]!;

  useEffect(() => {
    opened(selected);
  }, [opened, selected]);

  const choose = (id: TutorialId) => {
    setSelected(id);
    requestAnimationFrame(() => document.getElementById(ARTICLE_ID)?.focus());
  };

  return (
    <div className="tutorials">
      <aside className="tutorials__column">
        <div className="eyebrow">{t.eyebrow}</div>
        <h2 className="tutorials__heading">{t.heading}</h2>
        <p className="tutorials__note">{t.note}</p>
        <ul className="tutorials__list">
          {tutorials.map((entry) => (
            <li key={entry.id}>
              <button
                type="button"
                className="tutorial-card"
                aria-current={entry.id === tutorial.id ? "true" : undefined}
                data-tutorial-id={entry.id}
                onClick={() => choose(entry.id)}
              >
                <span className="tutorial-card__title">
                  {entry.title}
                  {progress.completed.includes(entry.id) && (
                    <span className="tutorial-card__done" title={t.completed}>
                      ✓
                    </span>
                  )}
                </span>
                <span className="tutorial-card__summary">{entry.summary}</span>
                <span className="tutorial-card__duration">{entry.duration}</span>
              </button>
            </li>
          ))}
        </ul>
      </aside>
      <TutorialArticle tutorial={tutorial} completed={progress.completed.includes(tutorial.id)} onComplete={() => completed(tutorial.id)} />
    </div>
  );
}
