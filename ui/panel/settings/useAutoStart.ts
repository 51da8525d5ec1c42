// The launch-at-startup switch: read from the stored record when the screen opens, flipped at once
// on a press and saved by the settings store as its other changes are, so a record the other window
// saved meanwhile neither undoes it nor is undone by it. Its reads and writes fail silently: the switch
// keeps the position the user gave it.

import { useEffect, useRef, useState } from "react";
import { storedAutoStart } from "./autoStartRecord";
import { invoke } from "../../platform";
import { useSettingsStore } from "../../state";

export function useAutoStart(): { on: boolean; toggle(): void } {
  const [on, setOn] = useState(false);
  // A press made before the first read answers outranks that answer.
  const pressed = useRef(false);

  useEffect(() => {
    let shown = true;
    invoke<unknown>("load_app_settings")
      .then((stored) => {
        const value = storedAutoStart(stored);
        if (shown && !pressed.current && value !== undefined) setOn(value);
      })
      .catch(() => {});
    return () => {
      shown = false;
    };
  }, []);

  const toggle = () => {
    const next = !on;
    pressed.current = true;
    setOn(next);
    useSettingsStore.getState().setAutoStart(next);
  };
  return { on, toggle };
}
