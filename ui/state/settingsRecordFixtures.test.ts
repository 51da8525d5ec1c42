// @vitest-environment jsdom
// Records written by the version before the settings table (fixtures/): the save path still writes them
// byte for byte, with the fields added since at the end, and they and an older record read back as they
// did then.
import { beforeEach, describe, expect, it, vi } from "vitest";
import defaultsText from "./fixtures/defaults.json?raw";
import legacyText from "./fixtures/legacy.json?raw";
import legacyReadText from "./fixtures/legacyRead.json?raw";
import populatedText from "./fixtures/populated.json?raw";
import { buildSettingsRecord, normalizeStoredSettings } from "./settingsFields";
import { rememberAutoStart, rememberedAutoStart } from "./settingsStorage";
import { initialSettingsState, useSettingsStore } from "./settingsStore";
import { catalogue } from "../catalogue";
import { invoke } from "../platform";

vi.mock("../platform", () => ({ invoke: vi.fn(), listen: vi.fn() }));

const invokeMock = vi.mocked(invoke);
const store = () => useSettingsStore.getState();

/** Fields added to the table after the fixtures were written, as a record without them reads. */
const ADDED_FIELDS = { eyesFollowPointer: true, showHideShortcut: "Ctrl+Alt+F", showOn: null, hideForFullscreen: true };

/** A fixture's record as written today: its own fields, the added ones, then the launch-at-startup choice. */
function withAddedFields(text: string): string {
  const { autoStart, ...fields } = JSON.parse(text) as Record<string, unknown>;
  return JSON.stringify({ ...fields, ...ADDED_FIELDS, ...(autoStart !== undefined && { autoStart }) });
}

/** The fields the last save sent to the core (the whole record while it stores nothing), as the text that crosses the bridge. */
function sentText(): string {
  const call = invokeMock.mock.calls.filter(([command]) => command === "save_app_settings").at(-1);
  const args = call?.[1] as { changes?: unknown; settings?: unknown } | undefined;
  return JSON.stringify(args?.changes ?? args?.settings);
}

beforeEach(() => {
  invokeMock.mockReset();
  invokeMock.mockResolvedValue(null);
  useSettingsStore.setState(initialSettingsState());
});

describe("records written before the settings table", () => {
  it("writes the first-start record as before", async () => {
    await store()._saveSettingsNow();
    expect(sentText()).toBe(withAddedFields(defaultsText));
  });

  it("reads a record with every field set back to the same state, and writes it as before", async () => {
    invokeMock.mockImplementation((command) => Promise.resolve(command === "load_app_settings" ? JSON.parse(populatedText) : null));
    await store().loadSettings();
    expect(rememberedAutoStart()).toBe(true);
    expect(JSON.stringify(buildSettingsRecord(store(), rememberedAutoStart()))).toBe(withAddedFields(populatedText));
    expect(store()).toMatchObject({ language: "zh", displayMode: "showcase", showcaseLayoutId: "tiered-rows", autoRotate: false });
    rememberAutoStart(false);
  });

  it("reads an older record as before", () => {
    expect(normalizeStoredSettings(JSON.parse(legacyText), catalogue)).toEqual(JSON.parse(legacyReadText));
  });
});
