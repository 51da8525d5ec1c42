// A notice from the custom figure store (for example a lost figure that was replaced), shown
// under the navigation until the user dismisses it.

import { Banner } from "./Banner";
import { useTexts } from "../useTexts";
import { useCustomFigureStore } from "../../state";

export function NoticeBanner() {
  const t = useTexts();
  const notice = useCustomFigureStore((state) => state.notice);
  const setNotice = useCustomFigureStore((state) => state.setNotice);
  if (notice === null) return null;
  return (
    <Banner tone="notice" action={{ label: t.notice.dismiss, accessibleName: t.notice.dismissLabel, onClick: () => setNotice(null) }}>
      {notice}
    </Banner>
  );
}
