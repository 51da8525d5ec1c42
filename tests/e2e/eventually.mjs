// Waiting in the end-to-end tests for something to come true: every "poll until" goes through here, so
// a wait that runs out says what it waited for and what it saw instead.

// Longest a wait's failure quotes of the value it last saw.
const QUOTE_LIMIT = 400;

const quote = (value) => {
  const text = JSON.stringify(value) ?? String(value);
  return text.length > QUOTE_LIMIT ? `${text.slice(0, QUOTE_LIMIT)}…` : text;
};

// Calls `probe` every `interval` ms until `until(value)` holds for the value it gives (by default, until
// the value is truthy) and returns that value. A probe that throws counts as not yet: a file being
// written or a page between documents is read again. After `timeout` ms the wait fails naming `what` it
// awaited and the last value (worded by `describe`) or error seen.
export async function eventually(probe, { timeout = 15000, interval = 50, what = "a condition", until = Boolean, describe = quote } = {}) {
  const deadline = Date.now() + timeout;
  for (;;) {
    let seen;
    try {
      const value = await probe();
      if (until(value)) return value;
      seen = `last saw ${describe(value)}`;
    } catch (error) {
      seen = `last attempt failed: ${error?.message ?? error}`;
    }
    if (Date.now() >= deadline) throw new Error(`waited ${timeout} ms in vain for ${what}; ${seen}`);
    await new Promise((resolve) => setTimeout(resolve, interval));
  }
}
