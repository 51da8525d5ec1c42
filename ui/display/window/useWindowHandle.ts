// The display window's handle for the root's window hooks: null until it has been acquired, and for
// good when that failed.

import { useEffect, useState } from "react";
import { acquireDisplayWindow, type DisplayWindow } from "./displayWindow";

export function useWindowHandle(): DisplayWindow | null {
  const [handle, setHandle] = useState<DisplayWindow | null>(null);
  useEffect(() => {
    let live = true;
    void acquireDisplayWindow().then((acquired) => {
      if (live) setHandle(acquired);
    });
    return () => {
      live = false;
    };
  }, []);
  return handle;
}
