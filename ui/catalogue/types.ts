// The records the interface builds from the catalogue and from the core's custom figure store.
// Catalogue figures keep the manifest's snake-case keys; the other records use camel case.

/**
 * Per-figure staging and material record. Held as a generic object so that members this version
 * does not know survive a round trip; the display window interprets and clamps the fields.
 */
export interface DisplayConfig {
  display_scale?: number;
  horizontal_offset_x?: number;
  vertical_offset?: number;
  depth_offset_z?: number;
  base_radius?: number;
  default_rotation_y?: number;
  material_warmth?: number;
  material_saturation?: number;
  material_brightness?: number;
  material_roughness?: number;
  material_metalness?: number;
  material_env_intensity?: number;
  material_finish?: string;
  material_original_env_multiplier?: number;
  material_original_specular_multiplier?: number;
  material_highlight_softness?: number;
  material_ior?: number;
  [member: string]: unknown;
}

/** "bundled": the model ships with the application; "downloadable": fetched from the asset host. */
export type Delivery = "bundled" | "downloadable";

export interface CatalogueFigure {
  id: string;
  name: string;
  rarity: string;
  description: string | null;
  model_path: string;
  animations: Record<string, string>;
  display_config: DisplayConfig | null;
  supply_limit: null;
  supply_remaining: null;
  is_active: true;
  created_at: string;
  is_starter: true;
  thumbnail_emoji: string;
  thumbnail_path?: string;
  accent_color: string;
  delivery: Delivery;
  download_path?: string;
  asset_version?: string;
  sha256?: string;
  bytes?: number;
}

export type BaseType = "none" | "procedural" | "model";

export interface BaseOption {
  id: string;
  name: string;
  description: string;
  swatch: string;
  type: BaseType;
  modelPath?: string;
  delivery: Delivery;
  downloadPath?: string;
  assetVersion?: string;
  sha256?: string;
  bytes?: number;
}

export type BackdropMode = "transparent" | "gradient" | "solid";

export interface BackdropOption {
  id: string;
  name: string;
  description: string;
  mode: BackdropMode;
  color?: string;
  gradientFrom?: string;
  gradientTo?: string;
  swatch: string;
}

export interface ThemePreset {
  id: string;
  name: string;
  description: string;
  figureIds: string[];
  baseId: string;
  backdropId: string;
}

export interface AccessoryBase {
  id: string;
  seriesId: string;
  name: string;
  description: string;
  kind: string;
  imagePath?: string;
  swatch?: string;
  modelBaseId?: string;
  downloadPath?: string;
  assetVersion?: string;
  sha256?: string;
  bytes?: number;
}

/** Which clip plays at rest and which on a click: an own clip's name, or "motion:<id>" for an added motion. */
export interface CustomFigureAnimations {
  idle?: string;
  react?: string;
}

/** A VRM Animation file the user added to a figure, stored in the figure's folder. */
export interface CustomFigureMotion {
  id: string;
  name: string;
  file: string;
  bytes: number;
  sha256: string;
}

/** What the display needs of an added motion: its path comes from the core by its id. */
export interface DisplayFigureMotion {
  id: string;
  name: string;
}

/** A user figure as the core's custom figure store returns it. */
export interface CustomFigureRecord {
  schemaVersion: number;
  id: string;
  name: string;
  description: string;
  sourceFileName: string;
  bytes: number;
  sha256: string;
  importedAt: string;
  updatedAt: string;
  displayConfig: DisplayConfig;
  thumbnailFile?: string | null;
  /** Absent in records written before roles could be chosen: both are then chosen by name. */
  animations?: CustomFigureAnimations;
  motions?: CustomFigureMotion[];
}

export type FigureSourceKind = Delivery | "custom";

/** The figure descriptor stored as the current figure and drawn by the display window. */
export interface DisplayFigure {
  id: string;
  name: string;
  rarity: string;
  modelPath: string;
  animations: Record<string, string>;
  /** The VRM Animation files added to a custom figure; none for catalogue figures. */
  motions: readonly DisplayFigureMotion[];
  displayConfig: DisplayConfig | null;
  /** Absent when the figure has no description. */
  description?: string;
  /** Absent on figures picked by theme or random arrangement; the display derives it from the catalogue. */
  sourceKind?: FigureSourceKind;
  thumbnailPath?: string;
  customRecord?: CustomFigureRecord;
}

/** What a download of a catalogue model needs besides the asset host's address. */
export interface DownloadDescriptor {
  downloadPath: string;
  assetVersion?: string;
  sha256?: string;
  bytes?: number;
}
