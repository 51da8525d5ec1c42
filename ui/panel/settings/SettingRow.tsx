// One line of a settings card: what the setting is, in bold with a muted description, and its
// control on the right.

import { useId, type ReactNode } from "react";

export interface SettingRowProps {
  title: string;
  description: string;
  children: ReactNode;
}

/** A group named by the row's title, so a control whose own text is generic ("重置") is told apart. */
export function SettingRow({ title, description, children }: SettingRowProps) {
  const titleId = useId();
  const descriptionId = useId();
  return (
    <div className="setting-row" role="group" aria-labelledby={titleId} aria-describedby={descriptionId}>
      <div className="setting-row__text">
        <span id={titleId} className="setting-row__title">
          {title}
        </span>
        <span id={descriptionId} className="setting-row__description">
          {description}
        </span>
      </div>
      <div className="setting-row__control">{children}</div>
    </div>
  );
}
