// What the core tells of a VRM avatar (the inspection's `vrm`, also in a stored figure's details), and
// the details of a stored figure the edit dialog reads when it opens.

/** The avatar's version and meta; VRM 1.0 fills the first three licence keys, VRM 0.x the last two. */
export interface VrmFacts {
  version: "1.0" | "0.x";
  name: string | null;
  authors: string[];
  licenseUrl: string | null;
  avatarPermission: string | null;
  commercialUsage: string | null;
  allowedUserName: string | null;
  licenseName: string | null;
}

/** `get_custom_figure_details`: what inspecting the stored model found. */
export interface FigureDetails {
  /** Null for a plain glTF figure, and for a VRM whose data cannot be used. */
  vrm: VrmFacts | null;
  /** The model's own animation clips, in file order. */
  clips: string[];
  warnings: string[];
}
