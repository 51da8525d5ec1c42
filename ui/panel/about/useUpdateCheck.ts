// The about page's update box: the last check's result and whether a check or an opening download is
// under way. It lives only while the page is shown.

import { useState } from "react";
import { checkForUpdate, openUpdateDownload, type UpdateCheckResult } from "./updateCheck";
import { updatesSupported, type UserPlatform } from "./userPlatform";
import { logger } from "../../shared/logger";

export interface UpdateCheck {
  /** Null until a check ends. */
  result: UpdateCheckResult | null;
  checking: boolean;
  opening: boolean;
  /** The last download could not be handed to the system. */
  openError: boolean;
  check(): Promise<void>;
  download(): Promise<void>;
}

/** `currentVersion` is the application's version as the page shows it, asked once when it opened. */
export function useUpdateCheck(platform: UserPlatform, currentVersion: Promise<string>): UpdateCheck {
  const [result, setResult] = useState<UpdateCheckResult | null>(null);
  const [checking, setChecking] = useState(false);
  const [opening, setOpening] = useState(false);
  const [openError, setOpenError] = useState(false);

  const check = async () => {
    if (!updatesSupported(platform)) return;
    setOpenError(false);
    setChecking(true);
    const outcome = await checkForUpdate(platform, await currentVersion);
    if (outcome.status === "error") logger.warn("Update check failed", outcome.message);
    setResult(outcome);
    setChecking(false);
  };

  const download = async () => {
    setOpenError(false);
    setOpenError(!(await openUpdateDownload(platform, result, setOpening)));
  };

  return { result, checking, opening, openError, check, download };
}
