import { describe, expect, it } from "vitest";
import { fillText, texts } from ".";

describe("fillText", () => {
  const cases: { name: string; template: string; values: Record<string, string | number>; expected: string }[] = [
    { name: "fills each placeholder", template: "{count} figures · {layout}", values: { count: 4, layout: "Single Row" }, expected: "4 figures · Single Row" },
    { name: "fills only the first of a repeated placeholder", template: "{count} / {count}", values: { count: 3 }, expected: "3 / {count}" },
    { name: "leaves a placeholder without a value", template: "{count} figures · {layout}", values: { count: 2 }, expected: "2 figures · {layout}" },
    { name: "writes numbers as their text", template: "下载中 {percent}%", values: { percent: 37.5 }, expected: "下载中 37.5%" },
    { name: "inserts dollar signs verbatim", template: "“{name}”", values: { name: "a$&b$1$$" }, expected: "“a$&b$1$$”" },
    { name: "does not fill placeholders inside an inserted value", template: "{a} {b}", values: { a: "{b}", b: "x" }, expected: "{b} x" },
    { name: "ignores names that only exist on the prototype", template: "{toString} {constructor}", values: {}, expected: "{toString} {constructor}" },
    { name: "ignores values the template does not name", template: "Version {version}", values: { version: "0.1.5", extra: 1 }, expected: "Version 0.1.5" },
    { name: "fills an empty value", template: "[{name}]", values: { name: "" }, expected: "[]" },
  ];

  it.each(cases)("$name", ({ template, values, expected }) => {
    expect(fillText(template, values)).toBe(expected);
  });
});

interface Walk {
  /** Paths where the two tables differ in shape: other keys, another key order, a text against a group. */
  shapeMismatches: string[];
  leaves: { path: string; zh: unknown; en: unknown }[];
}

/** Walks both tables side by side. */
function walk(zh: unknown, en: unknown, path: string, result: Walk): Walk {
  const zhIsGroup = typeof zh === "object" && zh !== null;
  const enIsGroup = typeof en === "object" && en !== null;
  if (zhIsGroup !== enIsGroup) {
    result.shapeMismatches.push(path);
  } else if (zhIsGroup && enIsGroup) {
    const keys = Object.keys(zh);
    if (keys.join("\n") !== Object.keys(en).join("\n")) result.shapeMismatches.push(path);
    for (const key of keys) {
      walk((zh as Record<string, unknown>)[key], (en as Record<string, unknown>)[key], `${path}.${key}`, result);
    }
  } else {
    result.leaves.push({ path, zh, en });
  }
  return result;
}

const placeholdersOf = (text: string) => [...new Set(text.match(/\{[^{}]+\}/g) ?? [])].sort().join(" ");

describe("text tables", () => {
  const { shapeMismatches, leaves } = walk(texts("zh"), texts("en"), "texts", { shapeMismatches: [], leaves: [] });

  it("have the same keys in the same order in both languages", () => {
    expect(leaves.length).toBeGreaterThan(0);
    expect(shapeMismatches).toEqual([]);
  });

  it("hold a non-empty text at every key", () => {
    const blank = leaves.filter(
      ({ zh, en }) => typeof zh !== "string" || typeof en !== "string" || zh.trim() === "" || en.trim() === "",
    );
    expect(blank.map((leaf) => leaf.path)).toEqual([]);
  });

  it("name the same placeholders in both languages", () => {
    const mismatched = leaves
      .filter(({ zh, en }) => placeholdersOf(String(zh)) !== placeholdersOf(String(en)))
      .map(({ path, zh, en }) => `${path}: ${String(zh)} | ${String(en)}`);
    expect(mismatched).toEqual([]);
  });
});
