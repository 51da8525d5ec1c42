// Which bridge the document talks through, decided once at start from what the page holds:
// the desktop shell installs a script message handler; the browser shell injects a JSON
// configuration element (id "lumora-bridge") into the served page; a plain page (for
// example the Vite dev server) has neither.

import { isJsonObject } from "../shared/jsonValue";

export const BRIDGE_CONFIG_ELEMENT_ID = "lumora-bridge";

export interface BrowserBridgeConfig {
  kind: "browser";
  token: string;
  label: string;
  /** Origin of the shell's asset server, e.g. "http://asset.localhost:41234", no trailing slash. */
  assetOrigin: string;
}

export type ConfigParse = { ok: true; config: BrowserBridgeConfig } | { ok: false; problem: string };

export type BridgeChoice =
  | { kind: "desktop" }
  | { kind: "browser"; config: BrowserBridgeConfig }
  | { kind: "none"; problem?: string };

export interface PageFindings {
  /** window.webkit.messageHandlers.lumora exists. */
  desktopHandler: boolean;
  /** Text of the configuration element, or null when the page has none. */
  configText: string | null;
}

function nonEmptyString(value: unknown): value is string {
  return typeof value === "string" && value !== "";
}

export function parseBridgeConfig(text: string): ConfigParse {
  let value: unknown;
  try {
    value = JSON.parse(text);
  } catch (error) {
    return { ok: false, problem: `Bridge configuration is not JSON: ${String(error)}` };
  }
  if (!isJsonObject(value)) return { ok: false, problem: "Bridge configuration is not an object" };
  if (value.kind !== "browser") return { ok: false, problem: `Unknown bridge kind: ${JSON.stringify(value.kind)}` };
  for (const key of ["token", "label", "assetOrigin"] as const) {
    if (!nonEmptyString(value[key])) return { ok: false, problem: `Bridge configuration lacks "${key}"` };
  }
  const { token, label, assetOrigin } = value as Record<"token" | "label" | "assetOrigin", string>;
  if (!/^https?:\/\//.test(assetOrigin)) {
    return { ok: false, problem: `Bridge asset origin is not an http(s) address: ${assetOrigin}` };
  }
  return { ok: true, config: { kind: "browser", token, label, assetOrigin: assetOrigin.replace(/\/+$/, "") } };
}

export function pickBridge(findings: PageFindings): BridgeChoice {
  if (findings.desktopHandler) return { kind: "desktop" };
  if (findings.configText === null) return { kind: "none" };
  const parsed = parseBridgeConfig(findings.configText);
  return parsed.ok ? { kind: "browser", config: parsed.config } : { kind: "none", problem: parsed.problem };
}
