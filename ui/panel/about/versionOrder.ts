// The order of two dotted release versions, read leniently: a manifest written by hand ("1.0",
// "0.2.0-beta") still compares as the person who wrote it meant.

/** A part's number: its leading digits in decimal, 0 when it starts with anything else. */
function partValue(part: string): number {
  const digits = /^\d+/.exec(part)?.[0];
  return digits === undefined ? 0 : Number.parseInt(digits, 10);
}

/** Negative when `a` is older than `b`, positive when newer, 0 when equal; missing parts count 0. */
export function compareVersions(a: string, b: string): number {
  const left = a.split(".").map(partValue);
  const right = b.split(".").map(partValue);
  for (let index = 0; index < Math.max(left.length, right.length); index += 1) {
    const difference = (left[index] ?? 0) - (right[index] ?? 0);
    if (difference !== 0) return Math.sign(difference);
  }
  return 0;
}
