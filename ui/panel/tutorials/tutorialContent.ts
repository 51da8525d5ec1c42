// The four tutorials as the section shows them: their order, their steps' illustrations (the same in
// both languages, served from the document's /tutorials/ folder) and their words in the chosen
// language from the text tables.

import type { TextTable } from "../../text";

type Guides = TextTable["tutorials"]["guides"];
export type TutorialId = keyof Guides;

const STEP_IMAGES = {
  "reference-image": { define: "/tutorials/reference-brief.svg", render: "/tutorials/reference-views.svg" },
  "external-glb": { handoff: "/tutorials/external-handoff.svg", export: "/tutorials/glb-checklist.svg" },
  "import-and-tune": { inspect: "/tutorials/import-flow.svg", tune: "/tutorials/tune-preview.svg" },
  troubleshooting: { validation: "/tutorials/troubleshoot-validation.svg", display: "/tutorials/troubleshoot-display.svg" },
} as const satisfies { [T in TutorialId]: Record<keyof Guides[T]["steps"], string> };

const TUTORIAL_IDS = Object.keys(STEP_IMAGES) as TutorialId[];

export interface TutorialStep {
  id: string;
  title: string;
  body: string;
  image: string;
  imageAlt: string;
  checks: readonly string[];
}

export interface Tutorial {
  id: TutorialId;
  title: string;
  summary: string;
  duration: string;
  steps: TutorialStep[];
}

/** The tutorials in their order, in the language of `guides`. */
export function tutorialsOf(guides: Guides): Tutorial[] {
  return TUTORIAL_IDS.map((id) => {
    const { title, summary, duration, steps } = guides[id];
    const images: Readonly<Record<string, string>> = STEP_IMAGES[id];
    return {
      id,
      title,
      summary,
      duration,
      steps: Object.entries(steps).map(([stepId, step]) => ({ id: stepId, ...step, image: images[stepId] ?? "" })),
    };
  });
}
