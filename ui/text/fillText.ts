// Placeholder filling for the text tables: "{name}" stands for the value named `name`.

/**
 * Replaces the first occurrence of each `{name}` whose value is given with that value's text.
 * Later repeats of a placeholder and placeholders without a value are left as written. Values are
 * inserted verbatim: they are not scanned again for placeholders and "$" has no special meaning.
 */
export function fillText(template: string, values: Record<string, string | number>): string {
  const filled = new Set<string>();
  return template.replace(/\{([^{}]+)\}/g, (placeholder, name: string) => {
    if (filled.has(name) || !Object.hasOwn(values, name)) return placeholder;
    filled.add(name);
    return String(values[name]);
  });
}
