// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { MusicSection } from "./MusicSection";
import { useSettingsStore } from "../../state";
import { initialSettingsState } from "../../state/settingsStore";

const store = () => useSettingsStore.getState();

beforeEach(() => {
  useSettingsStore.setState({ ...initialSettingsState(), language: "en", _saveSettings: () => {} });
});
afterEach(cleanup);

describe("the music section", () => {
  it.each([
    ["a stored track", "bgm-track-06.mp3", 0.07, "Piano Piece 6", "Piano Set 2", "7%"],
    // 0.29 × 100 is 28.999…: the read-out rounds rather than cutting off.
    ["the first track for an unknown id", "bgm-track-99.mp3", 0.29, "Piano Piece 1", "Piano Set 1", "29%"],
  ])("names %s, its set and the volume in whole percent", (_case, trackId, volume, title, subtitle, percent) => {
    useSettingsStore.setState({ backgroundMusicTrackId: trackId, backgroundMusicVolume: volume });
    render(<MusicSection />);
    expect(screen.getByText("Current:", { exact: false }).textContent).toBe(`Current: ${title}`);
    expect(screen.getByText(subtitle)).toBeTruthy();
    expect(screen.getByText(percent)).toBeTruthy();
  });

  it("opens the track list and stores the chosen track's id and index, which then carries the badge", () => {
    render(<MusicSection />);
    const toggle = screen.getByRole("button", { name: "Choose Music" });
    fireEvent.click(toggle);
    expect(toggle.getAttribute("aria-expanded")).toBe("true");
    expect(toggle.textContent).toBe("Hide Tracks");
    const current = () => screen.getAllByRole("button", { pressed: true });
    expect(current().map((button) => button.getAttribute("data-track-id"))).toEqual(["bgm-track-04.mp3"]);
    expect(within(screen.getByRole("button", { name: /Piano Piece 9/ })).getByText("Track 9")).toBeTruthy();

    fireEvent.click(screen.getByRole("button", { name: /Piano Piece 9/ }));
    expect(store()).toMatchObject({ backgroundMusicTrackId: "bgm-track-09.mp3", backgroundMusicTrackIndex: 8 });
    expect(current().map((button) => button.textContent)).toEqual(["Piano Piece 9Piano Set 4Current"]);
  });

  it("switches music, picks the play mode and sets the volume", () => {
    render(<MusicSection />);
    fireEvent.click(screen.getByRole("switch", { name: "Disable background music" }));
    expect(store().backgroundMusicEnabled).toBe(false);
    expect(screen.getByRole("switch", { name: "Enable background music" }).getAttribute("aria-checked")).toBe("false");

    const modes = screen.getByRole("radiogroup", { name: "Play Mode" });
    expect(within(modes).getAllByRole("radio").map((radio) => radio.parentElement?.textContent)).toEqual(["Repeat One", "In Order", "Shuffle"]);
    fireEvent.click(within(modes).getByRole("radio", { name: "Shuffle" }));
    expect(store().backgroundMusicPlayMode).toBe("shuffle");

    fireEvent.change(screen.getByRole("slider", { name: "Background music volume" }), { target: { value: "0.4" } });
    expect(store().backgroundMusicVolume).toBe(0.4);
    expect(screen.getByText("40%")).toBeTruthy();
  });
});
