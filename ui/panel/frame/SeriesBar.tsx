// The library's series bar: one button per series with its figure count. A click scrolls the
// library to that series; scrolling the library moves the highlight (series tracking).

import { usePanelStore } from "../panelStore";
import { SERIES_SECTION_PREFIX } from "../library/seriesTracking";
import { catalogue, type SeriesKey } from "../../catalogue";
import { useCustomFigureStore, useSettingsStore } from "../../state";
import "./SeriesBar.css";

function scrollToSeries(series: SeriesKey): void {
  // On the next frame, once a switch to the library has been drawn.
  requestAnimationFrame(() => {
    document.getElementById(SERIES_SECTION_PREFIX + series)?.scrollIntoView({ behavior: "smooth", block: "start" });
  });
}

export function SeriesBar() {
  const language = useSettingsStore((state) => state.language);
  const customCount = useCustomFigureStore((state) => state.figures.length);
  const activeSeries = usePanelStore((state) => state.activeSeries);

  const choose = (series: SeriesKey) => {
    const panel = usePanelStore.getState();
    panel.chooseSeries(series);
    panel.goTo("collection");
    scrollToSeries(series);
  };

  return (
    <div className="series-bar">
      <div className="series-bar__track">
        {catalogue.seriesCounts(language, customCount).map((series) => (
          <button
            key={series.id}
            type="button"
            className="series-bar__button"
            aria-pressed={series.id === activeSeries}
            onClick={() => choose(series.id)}
          >
            <span>{series.title}</span>
            <span className="series-bar__count">{series.count}</span>
          </button>
        ))}
      </div>
    </div>
  );
}
