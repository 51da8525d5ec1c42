// The text table of the language the user chose, re-rendering the caller when it changes.

import { useSettingsStore } from "../state";
import { texts, type TextTable } from "../text";

export function useTexts(): TextTable {
  return texts(useSettingsStore((state) => state.language));
}
