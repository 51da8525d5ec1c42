// Stands in for a section whose screen this version does not have yet, saying so plainly.

import { useTexts } from "../useTexts";

export function SectionPlaceholder({ title }: { title: string }) {
  const t = useTexts();
  return (
    <section className="section-placeholder" data-testid="section-placeholder">
      <h2 className="section-placeholder__title">{title}</h2>
      <p className="section-placeholder__text">{t.placeholder.description}</p>
    </section>
  );
}
