// Console logging shared by both windows. Only warnings and errors reach the web view's
// console; debug messages are dropped so that routine failures (feedback sounds, polls)
// stay silent.

const PREFIX = "[TESSO Desktop]";

export const logger = {
  error(message: string, ...details: unknown[]): void {
    console.error(`${PREFIX} ${message}`, ...details);
  },
  warn(message: string, ...details: unknown[]): void {
    console.warn(`${PREFIX} ${message}`, ...details);
  },
  debug(_message: string, ..._details: unknown[]): void {
    // Intentionally discarded.
  },
};
