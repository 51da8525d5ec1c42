// A one-line message across the panel with a single button: a notice, an error (announced at once)
// or a success.

import type { ReactNode, Ref } from "react";
import "./Banner.css";

export interface BannerProps {
  tone: "notice" | "error" | "success";
  children: ReactNode;
  action: { label: string; accessibleName?: string; onClick(): void };
  ref?: Ref<HTMLDivElement>;
}

export function Banner({ tone, children, action, ref }: BannerProps) {
  return (
    <div ref={ref} className={`banner banner--${tone}`} role={tone === "error" ? "alert" : "status"}>
      <span className="banner__text">{children}</span>
      <button type="button" className="banner__button" aria-label={action.accessibleName} onClick={action.onClick}>
        {action.label}
      </button>
    </div>
  );
}
