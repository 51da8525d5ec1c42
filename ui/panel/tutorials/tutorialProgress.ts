// Which tutorial the user opened last and which ones they marked complete, kept in the web view's
// local storage. Anything unreadable counts as no progress, and a write the storage refuses is
// only lost: the section keeps the new progress while it stays open.

export const TUTORIAL_PROGRESS_KEY = "lumora3d_tutorial_progress_v1";

export interface TutorialProgress {
  completed: string[];
  lastOpened: string | null;
}

/** The storage the progress lives in; the web view's local storage in the panel. */
export type ProgressStorage = Pick<Storage, "getItem" | "setItem">;

const NO_PROGRESS: TutorialProgress = { completed: [], lastOpened: null };

export function readProgress(storage: ProgressStorage): TutorialProgress {
  try {
    const stored: unknown = JSON.parse(storage.getItem(TUTORIAL_PROGRESS_KEY) ?? "null");
    if (typeof stored !== "object" || stored === null) return NO_PROGRESS;
    const { completed, lastOpened } = stored as Record<string, unknown>;
    return {
      completed: Array.isArray(completed) ? [...new Set(completed.filter((id): id is string => typeof id === "string"))] : [],
      lastOpened: typeof lastOpened === "string" ? lastOpened : null,
    };
  } catch {
    return NO_PROGRESS;
  }
}

function write(storage: ProgressStorage, progress: TutorialProgress): TutorialProgress {
  try {
    storage.setItem(TUTORIAL_PROGRESS_KEY, JSON.stringify(progress));
  } catch {
    // Storage full or disabled: the progress lasts while the section is open.
  }
  return progress;
}

export function recordOpening(storage: ProgressStorage, id: string): TutorialProgress {
  return write(storage, { ...readProgress(storage), lastOpened: id });
}

export function markComplete(storage: ProgressStorage, id: string): TutorialProgress {
  const { completed } = readProgress(storage);
  return write(storage, { completed: [...new Set([...completed, id])], lastOpened: id });
}
