// The about page: the product's tile, name, version and description with its badges, and the update
// box, whose one button checks for a newer release and, once one is found, opens its download.

import { useId, useState } from "react";
import { ReleaseDetails } from "./ReleaseDetails";
import { useApplicationVersion } from "./useApplicationVersion";
import { useUpdateCheck, type UpdateCheck } from "./useUpdateCheck";
import { currentPlatform, updatesSupported, type UserPlatform } from "./userPlatform";
import { PRODUCT_NAME } from "../frame/PanelHeader";
import { useTexts } from "../useTexts";
import { fillText, type TextTable } from "../../text";
import "./AboutPage.css";

type AboutTexts = TextTable["about"];

/** The desktop named in the description and its badge; every desktop other than Windows and macOS this
 *  program runs on is Linux, as on the settings screen's launch-at-startup row. */
const DESKTOP_WORDS: Readonly<Record<UserPlatform, { description: keyof AboutTexts; badge: keyof AboutTexts }>> = {
  windows: { description: "description", badge: "windows" },
  macos: { description: "descriptionMacos", badge: "macos" },
  other: { description: "descriptionLinux", badge: "linux" },
};

/** The status line's tone (its mark and colour) and text. */
function statusOf(platform: UserPlatform, update: UpdateCheck, a: AboutTexts): { tone: string; text: string } {
  if (!updatesSupported(platform)) return { tone: "muted", text: a.updateUnavailableDescription };
  switch (update.result?.status) {
    case undefined:
      return { tone: "idle", text: a.updateIdle };
    case "available":
      return { tone: "available", text: fillText(a.updateAvailable, { version: `v${update.result.manifest.version}` }) };
    case "current":
      return { tone: "current", text: a.updateCurrent };
    case "error":
      return { tone: "error", text: a.updateError };
  }
}

function buttonLabel(platform: UserPlatform, update: UpdateCheck, a: AboutTexts): string {
  if (!updatesSupported(platform)) return a.updateUnavailable;
  if (update.checking) return a.checkingUpdate;
  if (update.opening) return a.openingDownload;
  return update.result?.status === "available" ? a.downloadUpdate : a.checkUpdate;
}

export function AboutPage() {
  const a = useTexts().about;
  const [platform] = useState(currentPlatform);
  const { version, request } = useApplicationVersion();
  const update = useUpdateCheck(platform, request);
  const supported = updatesSupported(platform);
  const status = statusOf(platform, update, a);
  const nameId = useId();
  const updateTitleId = useId();
  const found = update.result !== null && update.result.status !== "error" ? update.result.manifest : null;

  return (
    <div className="about-page" data-testid="about-page">
      <section className="about-hero" aria-labelledby={nameId}>
        <div className="about-hero__tile" aria-hidden="true">
          {PRODUCT_NAME.charAt(0)}
        </div>
        <div className="about-hero__text">
          <h2 id={nameId} className="about-hero__name">
            {PRODUCT_NAME}
          </h2>
          <p className="about-hero__version" data-testid="about-version">
            {version !== null && fillText(a.version, { version })}
          </p>
          <p className="about-hero__description">{a[DESKTOP_WORDS[platform].description]}</p>
          <ul className="about-hero__badges">
            <li className="badge">{a[DESKTOP_WORDS[platform].badge]}</li>
            <li className="badge">{a.local}</li>
            <li className="badge">{a.free}</li>
          </ul>
        </div>
      </section>

      <section className="about-update" aria-labelledby={updateTitleId} data-status={update.result?.status ?? "none"}>
        <div className="about-update__head">
          <div className="about-update__text">
            <h3 id={updateTitleId} className="about-update__title">
              {a.checkUpdate}
            </h3>
            <p className={`about-update__status about-update__status--${status.tone}`} role="status">
              {status.text}
            </p>
          </div>
          <button
            type="button"
            className={supported ? "pill-button pill-button--filled about-update__button" : "pill-button about-update__button"}
            disabled={!supported || update.checking || update.opening}
            onClick={() => void (update.result?.status === "available" ? update.download() : update.check())}
          >
            {buttonLabel(platform, update, a)}
          </button>
        </div>
        {found !== null && version !== null && <ReleaseDetails manifest={found} currentVersion={version} />}
      </section>

      {update.openError && (
        <p className="about-page__error" role="alert">
          {a.downloadOpenError}
        </p>
      )}
    </div>
  );
}
