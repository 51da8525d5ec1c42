// The application's version for the about page: asked once when the page opens, shown once answered,
// and the same answer awaited by an update check started before it arrived.

import { useEffect, useState } from "react";
import { applicationVersion } from "./applicationVersion";

export function useApplicationVersion(): { version: string | null; request: Promise<string> } {
  const [request] = useState(applicationVersion);
  const [version, setVersion] = useState<string | null>(null);
  useEffect(() => {
    let shown = true;
    void request.then((answer) => shown && setVersion(answer));
    return () => {
      shown = false;
    };
  }, [request]);
  return { version, request };
}
