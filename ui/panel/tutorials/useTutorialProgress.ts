// The section's progress: read from local storage once, updated and written back when the user
// opens a tutorial or marks one complete.

import { useCallback, useState } from "react";
import { markComplete, readProgress, recordOpening, type TutorialProgress } from "./tutorialProgress";

export function useTutorialProgress() {
  const [progress, setProgress] = useState<TutorialProgress>(() => readProgress(window.localStorage));
  const opened = useCallback((id: string) => setProgress(recordOpening(window.localStorage, id)), []);
  const completed = useCallback((id: string) => setProgress(markComplete(window.localStorage, id)), []);
  return { progress, opened, completed };
}
