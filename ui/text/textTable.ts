// The shape every language's text table shares. The Chinese table is written with `as const`;
// its English counterpart is typed with `TextsOf`, so a missing, extra or misspelt key, or a
// list of the wrong length, is a compile error rather than a blank label at run time.

export type Language = "zh" | "en";

/** The same nested keys as T, every text widened to `string`, lists keeping their length. */
export type TextsOf<T> = T extends string ? string : { readonly [K in keyof T]: TextsOf<T[K]> };
