// The figure library: the user's own figures, then every catalogue series with its figure cards
// and, for series that have them, its bases; the detail dialog and the download error banner.

import { useState, type ReactNode } from "react";
import { availabilityOf, progressPercent, type Availability } from "./availability";
import { BaseCard } from "./BaseCard";
import { CustomFigureCard } from "./CustomFigureCard";
import { DownloadErrorBanner } from "./DownloadErrorBanner";
import { FigureCard, type FigureView } from "./FigureCard";
import { FigureDetailDialog } from "./FigureDetailDialog";
import { showBase, showCatalogueFigure, showCustomFigure } from "./figureActions";
import { SERIES_SECTION_PREFIX, useSeriesTracking } from "./seriesTracking";
import { useLibraryAssets } from "./useLibraryAssets";
import { usePanelStore } from "../panelStore";
import { useTexts } from "../useTexts";
import {
  catalogue,
  localizeAccessory,
  localizeFigure,
  type AccessoryBase,
  type CatalogueFigure,
  type Delivery,
  type SeriesKey,
} from "../../catalogue";
import { useCustomFigureStore, useSettingsStore } from "../../state";
import "./LibraryScreen.css";

function SeriesSection({ series, count, children }: { series: SeriesKey; count: number; children: ReactNode }) {
  const t = useTexts();
  const headingId = `${SERIES_SECTION_PREFIX}${series}-title`;
  return (
    <section id={SERIES_SECTION_PREFIX + series} data-series={series} className="library-section" aria-labelledby={headingId}>
      <header className="library-section__header">
        <h2 id={headingId} className="library-section__title">
          {t.series[series].title}
        </h2>
        <span className="badge badge--muted">
          {count} {t.collection.countSuffix}
        </span>
      </header>
      <p className="library-section__description">{t.series[series].description}</p>
      {children}
    </section>
  );
}

/** Accessories are always fetched from the asset host; their asset id is the base they become. */
const ACCESSORY_DELIVERY: Delivery = "downloadable";

function baseIdOf(accessory: AccessoryBase): string {
  return accessory.modelBaseId ?? accessory.id;
}

export function LibraryScreen({ mainArea }: { mainArea: HTMLElement | null }) {
  const t = useTexts();
  const language = useSettingsStore((state) => state.language);
  const currentFigureId = useSettingsStore((state) => state.currentPet.id);
  const singleBaseId = useSettingsStore((state) => state.singleBaseId);
  const customFigures = useCustomFigureStore((state) => state.figures);
  const trackSeries = usePanelStore((state) => state.trackSeries);
  const { assets, download, dismissProblem } = useLibraryAssets();
  const [detailId, setDetailId] = useState<string | null>(null);
  useSeriesTracking(mainArea, trackSeries);

  const availability = (id: string, delivery: Delivery): Availability => availabilityOf(id, delivery, assets);
  const percent = (id: string) => progressPercent(assets.progress.get(id) ?? 0);

  const figureAction = (figure: CatalogueFigure) => {
    const state = availability(figure.id, figure.delivery);
    if (state === "ready") {
      setDetailId(null);
      void showCatalogueFigure(figure, language);
    } else if (state !== "downloading") {
      download(figure.id, catalogue.downloadDescriptor(figure.id));
    }
  };

  const baseAction = (accessory: AccessoryBase) => {
    const baseId = baseIdOf(accessory);
    const state = availability(baseId, ACCESSORY_DELIVERY);
    if (state === "ready") {
      void showBase(baseId);
    } else if (state !== "downloading") {
      const { downloadPath, assetVersion, sha256, bytes } = accessory;
      download(baseId, downloadPath === undefined ? undefined : { downloadPath, assetVersion, sha256, bytes });
    }
  };

  const figureView = (figure: CatalogueFigure): FigureView => {
    const localized = localizeFigure(figure, language);
    return {
      figure,
      name: localized.name,
      description: localized.description,
      availability: availability(figure.id, figure.delivery),
      percent: percent(figure.id),
      displaying: figure.id === currentFigureId,
    };
  };

  const detailFigure = detailId === null ? undefined : catalogue.figureById(detailId);

  return (
    <div className="library">
      {assets.problem !== null && <DownloadErrorBanner problem={assets.problem} onDismiss={dismissProblem} />}

      {customFigures.length > 0 && (
        <SeriesSection series="custom" count={customFigures.length}>
          <div className="library-grid">
            {customFigures.map((record) => (
              <CustomFigureCard
                key={record.id}
                record={record}
                displaying={record.id === currentFigureId}
                onShow={() => void showCustomFigure(record)}
              />
            ))}
          </div>
        </SeriesSection>
      )}

      {catalogue.figuresBySeries().map(({ series, figures }) => {
        const accessories = catalogue.accessoriesBySeries().get(series) ?? [];
        return (
          <SeriesSection key={series} series={series} count={figures.length}>
            <div className="library-grid">
              {figures.map((figure) => (
                <FigureCard
                  key={figure.id}
                  {...figureView(figure)}
                  onOpen={() => setDetailId(figure.id)}
                  onAction={() => figureAction(figure)}
                />
              ))}
            </div>
            {accessories.length > 0 && (
              <div className="library-bases">
                <header className="library-section__header">
                  <h3 className="library-bases__title">{t.collection.localBases}</h3>
                  <span className="badge badge--muted">
                    {accessories.length} {t.collection.countSuffix}
                  </span>
                </header>
                <p className="library-section__description">{t.collection.localBasesDescription}</p>
                <div className="library-grid library-grid--bases">
                  {accessories.map((accessory) => {
                    const baseId = baseIdOf(accessory);
                    const localized = localizeAccessory(accessory, language);
                    return (
                      <BaseCard
                        key={accessory.id}
                        baseId={baseId}
                        name={localized.name}
                        description={localized.description}
                        imagePath={accessory.imagePath}
                        swatch={accessory.swatch}
                        availability={availability(baseId, ACCESSORY_DELIVERY)}
                        percent={percent(baseId)}
                        selected={baseId === singleBaseId}
                        onAction={() => baseAction(accessory)}
                      />
                    );
                  })}
                </div>
              </div>
            )}
          </SeriesSection>
        );
      })}

      {detailFigure !== undefined && (
        <FigureDetailDialog
          {...figureView(detailFigure)}
          onAction={() => figureAction(detailFigure)}
          onClose={() => setDetailId(null)}
        />
      )}
    </div>
  );
}
