// Launch at startup: offered on Linux and Windows, each described in its own words; on macOS the
// row says why it cannot be switched on yet.

import { SwitchRow } from "./SwitchRow";
import { useAutoStart } from "./useAutoStart";
import { currentPlatform, type UserPlatform } from "../about/userPlatform";
import { useTexts } from "../useTexts";
import type { TextTable } from "../../text";

type AutoStartDescription = keyof Pick<
  TextTable["settings"],
  "autoStartDescription" | "autoStartMacosDescription" | "autoStartLinuxDescription"
>;

/** Every desktop other than Windows and macOS this program runs on is Linux. */
const DESCRIPTIONS: Readonly<Record<UserPlatform, AutoStartDescription>> = {
  windows: "autoStartDescription",
  macos: "autoStartMacosDescription",
  other: "autoStartLinuxDescription",
};

export function AutoStartRow() {
  const s = useTexts().settings;
  const { on, toggle } = useAutoStart();
  const platform = currentPlatform();
  return (
    <SwitchRow
      title={s.autoStartTitle}
      description={s[DESCRIPTIONS[platform]]}
      on={on}
      disabled={platform === "macos"}
      onToggle={toggle}
    />
  );
}
