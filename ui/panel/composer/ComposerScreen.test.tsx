// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { ComposerScreen } from "./ComposerScreen";
import { useSettingsStore } from "../../state";
import { initialSettingsState } from "../../state/settingsStore";

const store = () => useSettingsStore.getState();
const TINY_ORBIT = ["tiny-orbit-orbit-scout", "tiny-orbit-moon-napper", "tiny-orbit-rover-buddy", "tiny-orbit-star-signal", "tiny-orbit-comet-courier"];

beforeEach(() => {
  useSettingsStore.setState({ ...initialSettingsState(), language: "en", _saveSettings: () => {} });
});
afterEach(cleanup);

const region = (name: string) => screen.getByRole("region", { name });
const pressedIn = (name: string) =>
  within(region(name))
    .queryAllByRole("button", { pressed: true })
    .map((button) => button.dataset.baseId ?? button.dataset.layoutId ?? button.dataset.figureId);

describe("the showcase composer", () => {
  it.each([
    // Stands made for one figure are stored as the mixed round stands, which the composer does not list.
    ["Classic Round Stand", "museum-plinth", "mixed-rounds", []],
    ["Museum Plinth", "mixed-rounds", "museum-plinth", ["museum-plinth"]],
    ["Wooden Stage", "museum-plinth", "mixed-rounds", []],
  ])("choosing the %s (from %s) stores %s and marks %j", (name, from, stored, marked) => {
    useSettingsStore.setState({ showcaseBaseId: from });
    render(<ComposerScreen />);
    fireEvent.click(screen.getByRole("button", { name: "Show all 4" }));
    fireEvent.click(within(region("Base")).getByRole("button", { name: new RegExp(`^${name}`) }));
    expect(store().showcaseBaseId).toBe(stored);
    expect(pressedIn("Base")).toEqual(marked);
  });

  it("shows the first three bases until expanded, and collapses again", () => {
    render(<ComposerScreen />);
    const bases = () => within(region("Base")).getAllByRole("button").filter((button) => button.dataset.baseId !== undefined);
    expect(bases().map((button) => button.dataset.baseId)).toEqual(["classic-round", "museum-plinth", "acrylic-disk"]);
    fireEvent.click(screen.getByRole("button", { name: "Show all 4" }));
    expect(bases()).toHaveLength(4);
    fireEvent.click(screen.getByRole("button", { name: "Collapse" }));
    expect(bases()).toHaveLength(3);
  });

  it("offers the single row only while it can stand the showcase, and selects a layout on click", () => {
    useSettingsStore.setState({ showcasePetIds: TINY_ORBIT.slice(0, 4), showcaseLayoutId: "hero-steps" });
    render(<ComposerScreen />);
    const singleRow = within(region("Showcase Layout")).getByRole("button", { name: /Single Row/ });
    fireEvent.click(singleRow);
    expect(store().showcaseLayoutId).toBe("single-row");
    expect(pressedIn("Showcase Layout")).toEqual(["single-row"]);

    // A fifth figure moves the showcase off the single row, whose card is then out of reach.
    fireEvent.click(within(region("Showcase Figures")).getByRole("button", { name: "Comet Courier" }));
    expect(store().showcaseLayoutId).toBe("tiered-rows");
    expect(singleRow.hasAttribute("disabled")).toBe(true);
    expect(screen.getByTestId("composer-selection").textContent).toContain("5 figures selected");
  });

  it("toggles a figure's membership, marking the members", () => {
    useSettingsStore.setState({ showcasePetIds: TINY_ORBIT.slice(0, 2) });
    render(<ComposerScreen />);
    const scout = within(region("Showcase Figures")).getByRole("button", { name: "Orbit Scout" });
    fireEvent.click(scout);
    expect(store().showcasePetIds).toEqual(["tiny-orbit-moon-napper"]);
    expect(scout.getAttribute("aria-pressed")).toBe("false");
    fireEvent.click(scout);
    expect(pressedIn("Showcase Figures")).toEqual(["tiny-orbit-orbit-scout", "tiny-orbit-moon-napper"]);
  });

  it("saves a preset under the trimmed name, then applies and deletes it", () => {
    useSettingsStore.setState({ showcasePetIds: TINY_ORBIT.slice(0, 3), showcaseLayoutId: "single-row" });
    render(<ComposerScreen />);
    const presets = region("My Presets");
    const field = within(presets).getByRole("textbox", { name: "Name and save the current arrangement" });
    const save = within(presets).getByRole("button", { name: "Save" });
    expect(within(presets).getByText("No saved presets yet. Adjust the arrangement, then save it above.")).toBeTruthy();

    fireEvent.change(field, { target: { value: "   " } });
    expect(save.hasAttribute("disabled")).toBe(true);
    fireEvent.submit(field);
    expect(store().savedPresets).toEqual([]);

    fireEvent.change(field, { target: { value: "  Desk  " } });
    expect(save.hasAttribute("disabled")).toBe(false);
    fireEvent.submit(field);
    expect(store().savedPresets.map((preset) => preset.name)).toEqual(["Desk"]);
    expect((field as HTMLInputElement).value).toBe("");
    const row = within(presets).getByRole("listitem");
    expect(row.textContent).toContain("Desk3 figures · Single Row");

    useSettingsStore.getState().setShowcasePetIds(TINY_ORBIT);
    fireEvent.click(within(row).getByRole("button", { name: "Apply" }));
    expect(store()).toMatchObject({ showcasePetIds: TINY_ORBIT.slice(0, 3), showcaseLayoutId: "single-row" });

    fireEvent.click(within(row).getByRole("button", { name: "Delete" }));
    expect(store().savedPresets).toEqual([]);
    expect(within(presets).queryByRole("listitem")).toBeNull();
  });
});

