// Which root a document mounts: the control panel or the display case. Both windows load
// the same document, so the address path decides first and the window label second.

export type WindowKind = "panel" | "display";

export interface DetectionInput {
  /** location.pathname */
  path: string;
  /** location.href, only for the diagnostic line */
  address: string;
  hasBridge: boolean;
  /** Reads the current window's label; may throw. */
  readLabel: () => string;
}

export interface Detection {
  kind: WindowKind;
  /** One line naming the label, path and address, shown under the loading text. */
  diagnostic: string;
  /** Set when reading the label failed; the caller logs it. */
  labelError?: unknown;
}

function diagnosticLine(kind: WindowKind, reason: string, label: string, input: DetectionInput): string {
  return `window=${kind} reason=${reason} label=${label} path=${input.path} address=${input.address}`;
}

export function detectWindow(input: DetectionInput): Detection {
  const path = input.path.toLowerCase();
  const pathKind: WindowKind | undefined = path.endsWith("/main") ? "panel" : path.endsWith("/pet") ? "display" : undefined;
  if (pathKind !== undefined) {
    return { kind: pathKind, diagnostic: diagnosticLine(pathKind, "path", "(not read)", input) };
  }
  if (!input.hasBridge) {
    return { kind: "display", diagnostic: diagnosticLine("display", "no-bridge", "(none)", input) };
  }
  let label: string;
  try {
    label = input.readLabel();
  } catch (error) {
    return { kind: "display", diagnostic: diagnosticLine("display", "label-error", "(unreadable)", input), labelError: error };
  }
  const kind: WindowKind = label.startsWith("main") ? "panel" : "display";
  return { kind, diagnostic: diagnosticLine(kind, "label", label, input) };
}
