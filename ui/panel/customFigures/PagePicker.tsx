// The browser's own file picker, hidden behind one of our buttons (which clicks it through `inputRef`):
// it offers the filter's files and hands on the one picked.

import type { RefObject } from "react";
import { pickerAccept } from "./dialogFilters";
import type { DialogFilter } from "../../platform";

export function PagePicker({ inputRef, filter, onPicked }: { inputRef: RefObject<HTMLInputElement | null>; filter: DialogFilter; onPicked(file: File): void }) {
  return (
    <input
      ref={inputRef}
      type="file"
      accept={pickerAccept(filter)}
      hidden
      onChange={(event) => {
        const file = event.target.files?.[0];
        // Emptied, so that picking the same file again is a change too.
        event.target.value = "";
        if (file !== undefined) onPicked(file);
      }}
    />
  );
}
