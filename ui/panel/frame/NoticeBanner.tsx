// A notice from the custom figure store (for example a lost figure that was replaced), shown
// under the navigation until the user dismisses it.

import { useTexts } from "../useTexts";
import { useCustomFigureStore } from "../../state";
import "./Banner.css";

export function NoticeBanner() {
  const t = useTexts();
  const notice = useCustomFigureStore((state) => state.notice);
  const setNotice = useCustomFigureStore((state) => state.setNotice);
  if (notice === null) return null;
  return (
    <div className="banner banner--notice" role="status">
      <span className="banner__text">{notice}</span>
      <button type="button" className="banner__button" aria-label={t.notice.dismissLabel} onClick={() => setNotice(null)}>
        {t.notice.dismiss}
      </button>
    </div>
  );
}
