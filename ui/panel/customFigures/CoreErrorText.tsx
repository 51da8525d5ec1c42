// A core error as the wizard's error box says it, in the user's language (see findingText.ts).

import { describeCoreError } from "./findingText";
import { useSettingsStore } from "../../state";

export function CoreErrorText({ message }: { message: string }) {
  const language = useSettingsStore((state) => state.language);
  return describeCoreError(message, language);
}
