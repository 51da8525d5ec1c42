// One titled card of the composer page, with room for a control beside the title.

import { useId, type ReactNode } from "react";

export interface ComposerBlockProps {
  title: string;
  /** Shown at the right of the title row. */
  action?: ReactNode;
  children: ReactNode;
}

export function ComposerBlock({ title, action, children }: ComposerBlockProps) {
  const headingId = useId();
  return (
    <section className="composer-block" aria-labelledby={headingId}>
      <header className="composer-block__head">
        <h3 id={headingId} className="composer-block__title">
          {title}
        </h3>
        {action}
      </header>
      {children}
    </section>
  );
}
