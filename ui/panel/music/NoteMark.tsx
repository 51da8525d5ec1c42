// A pair of beamed notes, drawn in the current text colour: the mark of the music section and its tracks.

export function NoteMark({ className }: { className: string }) {
  return (
    <svg className={className} viewBox="0 0 24 24" aria-hidden="true">
      <path d="M9 17.5V6.2l10-2.2v11.3" fill="none" stroke="currentColor" strokeWidth="2" strokeLinejoin="round" />
      <circle cx="6.5" cy="17.5" r="2.6" fill="currentColor" />
      <circle cx="16.5" cy="15.3" r="2.6" fill="currentColor" />
    </svg>
  );
}
