// The show/hide shortcut as the settings record holds it ("Ctrl+Alt+F", "Super+F12",
// "Ctrl+Shift+Alt+space": modifiers in the order Ctrl, Shift, Alt, Super, then the key, a letter in
// upper case, a digit, F1-F24 or the X name of one of the few other keys the core takes), read from the
// keys the user presses while the row waits for them, and shown with the keys' usual names.
//
// Ctrl or Alt alone (Shift aside) with a key is what programs and window managers keep for their own work
// (copy, paste, new tab, close window): a shortcut grabbed for the whole desktop would take it from all of
// them. So the keys need Super, or Ctrl and Alt together, or Ctrl with a function key; the core's
// parse_shortcut holds the same rule.

/** What a key press tells about the shortcut (a KeyboardEvent has all of it). */
export interface KeyPress {
  key: string;
  code: string;
  ctrlKey: boolean;
  shiftKey: boolean;
  altKey: boolean;
  metaKey: boolean;
}

export type CaptureStep =
  | { kind: "cancel" }
  | { kind: "waiting" }
  | { kind: "keys"; shortcut: string }
  /** Keys that belong to other programs or the window manager; the row says so and goes on waiting. */
  | { kind: "refused"; shortcut: string };

interface NamedKey {
  /** The record's name (the key's X name). */
  name: string;
  /** KeyboardEvent.key, or the character the key types without Shift. */
  key: string;
  /** KeyboardEvent.code: read when `key` is something else (a shifted character, another layout's letter). */
  code: string;
  label: string;
}

export const NAMED_KEYS: readonly NamedKey[] = [
  { name: "space", key: " ", code: "Space", label: "Space" },
  { name: "Return", key: "Enter", code: "Enter", label: "Enter" },
  { name: "Tab", key: "Tab", code: "Tab", label: "Tab" },
  { name: "BackSpace", key: "Backspace", code: "Backspace", label: "Backspace" },
  { name: "Delete", key: "Delete", code: "Delete", label: "Delete" },
  { name: "Insert", key: "Insert", code: "Insert", label: "Insert" },
  { name: "Home", key: "Home", code: "Home", label: "Home" },
  { name: "End", key: "End", code: "End", label: "End" },
  { name: "Page_Up", key: "PageUp", code: "PageUp", label: "Page Up" },
  { name: "Page_Down", key: "PageDown", code: "PageDown", label: "Page Down" },
  { name: "Left", key: "ArrowLeft", code: "ArrowLeft", label: "Left" },
  { name: "Right", key: "ArrowRight", code: "ArrowRight", label: "Right" },
  { name: "Up", key: "ArrowUp", code: "ArrowUp", label: "Up" },
  { name: "Down", key: "ArrowDown", code: "ArrowDown", label: "Down" },
  { name: "Print", key: "PrintScreen", code: "PrintScreen", label: "Print Screen" },
  { name: "Pause", key: "Pause", code: "Pause", label: "Pause" },
  { name: "minus", key: "-", code: "Minus", label: "-" },
  { name: "equal", key: "=", code: "Equal", label: "=" },
  { name: "comma", key: ",", code: "Comma", label: "," },
  { name: "period", key: ".", code: "Period", label: "." },
  { name: "slash", key: "/", code: "Slash", label: "/" },
  { name: "semicolon", key: ";", code: "Semicolon", label: ";" },
  { name: "apostrophe", key: "'", code: "Quote", label: "'" },
  { name: "grave", key: "`", code: "Backquote", label: "`" },
  { name: "bracketleft", key: "[", code: "BracketLeft", label: "[" },
  { name: "bracketright", key: "]", code: "BracketRight", label: "]" },
  { name: "backslash", key: "\\", code: "Backslash", label: "\\" },
];

/** Keys that only modify others, or lock: the row goes on waiting while they alone are down. */
const MODIFIER_KEYS = new Set(["Control", "Shift", "Alt", "AltGraph", "Meta", "OS", "Super", "Hyper", "CapsLock", "NumLock"]);

/** The record's name of the pressed key, or undefined for a key a shortcut cannot use. */
function keyName({ key, code }: KeyPress): string | undefined {
  if (/^[a-z0-9]$/i.test(key)) return key.toUpperCase();
  if (/^F([1-9]|1\d|2[0-4])$/.test(key)) return key;
  const named = NAMED_KEYS.find((entry) => entry.key === key) ?? NAMED_KEYS.find((entry) => entry.code === code);
  if (named !== undefined) return named.name;
  const letterOrDigit = /^(?:Key([A-Z])|Digit(\d))$/.exec(code);
  return letterOrDigit ? (letterOrDigit[1] ?? letterOrDigit[2]) : undefined;
}

/** What a key pressed while the row waits for new keys means. */
export function captureStep(press: KeyPress): CaptureStep {
  const { ctrlKey, shiftKey, altKey, metaKey } = press;
  if (press.key === "Escape" && !ctrlKey && !shiftKey && !altKey && !metaKey) return { kind: "cancel" };
  if (MODIFIER_KEYS.has(press.key) || !(ctrlKey || altKey || metaKey)) return { kind: "waiting" };
  const name = keyName(press);
  if (name === undefined) return { kind: "waiting" };
  const held = [ctrlKey && "Ctrl", shiftKey && "Shift", altKey && "Alt", metaKey && "Super"].filter(Boolean);
  const shortcut = [...held, name].join("+");
  const functionKey = /^F\d+$/.test(name);
  const othersKeep = !metaKey && !(ctrlKey && altKey) && !(ctrlKey && functionKey);
  return { kind: othersKeep ? "refused" : "keys", shortcut };
}

/** The shortcut as the row shows it: "Ctrl+Shift+Alt+Space". */
export function shortcutLabel(shortcut: string): string {
  return shortcut
    .split("+")
    .map((part) => NAMED_KEYS.find((entry) => entry.name.toLowerCase() === part.toLowerCase())?.label ?? part)
    .join("+");
}
