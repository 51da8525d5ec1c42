// Which series the library is showing, followed as the user scrolls: the anchor line sits a
// little below the main area's top, and the active series is the last section whose top has
// reached it (the first section before any has).

import { useEffect } from "react";
import type { SeriesKey } from "../../catalogue";

export interface SectionTop {
  series: SeriesKey;
  /** Viewport coordinate of the section's top edge. */
  top: number;
}

/** The anchor line: the area's top plus 24 % of its visible height, kept between 80 and 160 pixels. */
export function anchorLine(areaTop: number, visibleHeight: number): number {
  return areaTop + Math.min(160, Math.max(80, 0.24 * visibleHeight));
}

/** Sections in page order; undefined only when there are none. */
export function activeSeriesAt(sections: readonly SectionTop[], anchor: number): SeriesKey | undefined {
  let active = sections[0]?.series;
  for (const section of sections) {
    if (section.top <= anchor) active = section.series;
  }
  return active;
}

export const SERIES_SECTION_PREFIX = "figure-series-";

/**
 * Reports the active series of the sections inside `area` when the library opens and on scroll
 * and resize, at most once per animation frame. Section elements carry the id prefix and their series in `data-series`.
 */
export function useSeriesTracking(area: HTMLElement | null, report: (series: SeriesKey) => void): void {
  useEffect(() => {
    if (area === null) return;
    let frame: number | undefined;
    const measure = () => {
      frame = undefined;
      const sections = Array.from(area.querySelectorAll<HTMLElement>(`[id^="${SERIES_SECTION_PREFIX}"][data-series]`)).map(
        (element) => ({ series: element.dataset.series as SeriesKey, top: element.getBoundingClientRect().top }),
      );
      const active = activeSeriesAt(sections, anchorLine(area.getBoundingClientRect().top, area.clientHeight));
      if (active !== undefined) report(active);
    };
    const schedule = () => {
      frame ??= requestAnimationFrame(measure);
    };
    area.addEventListener("scroll", schedule, { passive: true });
    window.addEventListener("resize", schedule, { passive: true });
    // The library opens at its top, where the first section (custom figures, when there are any) is active.
    schedule();
    return () => {
      area.removeEventListener("scroll", schedule);
      window.removeEventListener("resize", schedule);
      if (frame !== undefined) cancelAnimationFrame(frame);
    };
  }, [area, report]);
}
