// Keeps this window's list of custom figures current: the core announces changes with the
// `custom-figures-changed` event, and a poll every two seconds catches anything the event missed.
// Both only replace the list when its signature changed, so views are not rebuilt needlessly. The poll
// rests while nobody can see the window (it has nothing to show the list in) and catches up on its return.

import { adoptCustomFigures, fetchCustomFigures, useCustomFigureStore } from "./customFigureStore";
import type { CustomFigureRecord } from "../catalogue";
import { followWindowSight, listen, windowInSight } from "../platform";
import { logger } from "../shared/logger";

export const CUSTOM_FIGURE_POLL_MS = 2000;
export const CUSTOM_FIGURES_CHANGED_EVENT = "custom-figures-changed";

/** Ids, update times and thumbnail names: what a card or a lookup can tell apart. */
export function customFigureListSignature(figures: readonly CustomFigureRecord[]): string {
  return figures.map((figure) => `${figure.id}:${figure.updatedAt}:${figure.thumbnailFile ?? ""}`).join("|");
}

/** Reads the list again and adopts it only when it differs from the one held; failures are ignored. */
export async function quietlyRefreshCustomFigures(): Promise<void> {
  try {
    const figures = await fetchCustomFigures();
    if (customFigureListSignature(figures) !== customFigureListSignature(useCustomFigureStore.getState().figures)) {
      adoptCustomFigures(figures);
    }
  } catch {
    // The next event or poll tries again.
  }
}

let subscription: Promise<boolean> | undefined;

/** Subscribes once per document; after a failed attempt a later start may try again. */
function subscribeToChanges(): Promise<boolean> {
  subscription ??= listen(CUSTOM_FIGURES_CHANGED_EVENT, () => void quietlyRefreshCustomFigures()).then(
    () => true,
    () => {
      logger.warn("Custom figure catalog event listener unavailable");
      subscription = undefined;
      return false;
    },
  );
  return subscription;
}

export interface CustomFigureSync {
  /** Settles when the first load and the event subscription have finished, successfully or not. */
  ready: Promise<void>;
  stop(): void;
}

export function startCustomFigureSync(): CustomFigureSync {
  const firstLoad = useCustomFigureStore.getState().load();
  const subscribed = subscribeToChanges();
  let timer: ReturnType<typeof setInterval> | undefined;
  const pollWhileInSight = (inSight: boolean) => {
    clearInterval(timer);
    timer = inSight ? setInterval(() => void quietlyRefreshCustomFigures(), CUSTOM_FIGURE_POLL_MS) : undefined;
  };
  pollWhileInSight(windowInSight());
  const stopFollowing = followWindowSight((inSight) => {
    if (inSight) void quietlyRefreshCustomFigures();
    pollWhileInSight(inSight);
  });
  return {
    ready: Promise.all([firstLoad, subscribed]).then(() => undefined),
    stop: () => {
      stopFollowing();
      clearInterval(timer);
    },
  };
}
