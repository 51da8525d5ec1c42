// The launch-at-startup switch: read from the stored record when the screen opens, flipped at once
// on a press and merged into the stored record behind it as its only change, so it undoes nothing the
// other window saved meanwhile. Its reads and writes fail silently: the switch keeps the position the
// user gave it.

import { useEffect, useRef, useState } from "react";
import { storedAutoStart } from "./autoStartRecord";
import { invoke } from "../../platform";
import { rememberAutoStart } from "../../state";

async function storeAutoStart(autoStart: boolean): Promise<void> {
  await invoke("save_app_settings", { changes: { autoStart } }).catch(() => {});
}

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
    // The settings store's own saves carry the choice from now on instead of an older one.
    rememberAutoStart(next);
    void storeAutoStart(next);
  };
  return { on, toggle };
}
