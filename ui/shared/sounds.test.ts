import { afterEach, describe, expect, it, vi } from "vitest";
import { logger } from "./logger";
import { createFeedbackSounds, type SoundContext } from "./sounds";

type Event = { node: string; call: string; value?: unknown; time?: number };

const NOW = 12.5;

/** A stand-in audio context that records what a sound schedules, in order. */
function recordingContext() {
  const events: Event[] = [];
  const param = (node: string) => ({
    setValueAtTime: (value: number, time: number) => events.push({ node, call: "set", value, time }),
    linearRampToValueAtTime: (value: number, time: number) => events.push({ node, call: "linear", value, time }),
    exponentialRampToValueAtTime: (value: number, time: number) => events.push({ node, call: "exponential", value, time }),
  });
  const connector = (node: string) => (target: unknown) =>
    events.push({ node, call: "connect", value: (target as { name?: string }).name });
  const context: SoundContext = {
    currentTime: NOW,
    destination: { name: "destination" },
    createOscillator: () => {
      const oscillator = {
        name: "oscillator",
        set type(value: OscillatorType) {
          events.push({ node: "oscillator", call: "type", value });
        },
        frequency: param("frequency"),
        connect: connector("oscillator"),
        start: (time: number) => events.push({ node: "oscillator", call: "start", time }),
        stop: (time: number) => events.push({ node: "oscillator", call: "stop", time }),
      };
      return oscillator as typeof oscillator & { type: OscillatorType };
    },
    createGain: () => ({ name: "gain", gain: param("gain"), connect: connector("gain") }),
  };
  return { context, events };
}

const at = (offset: number) => expect.closeTo(NOW + offset, 9);

afterEach(() => {
  vi.restoreAllMocks();
});

describe("feedback sounds", () => {
  it.each([
    {
      name: "boing at its default volume",
      play: (sounds: ReturnType<typeof createFeedbackSounds>) => sounds.playBoing({ enabled: true }),
      events: [
        { node: "frequency", call: "set", value: 200, time: at(0) },
        { node: "frequency", call: "linear", value: 600, time: at(0.1) },
        { node: "frequency", call: "exponential", value: 200, time: at(0.3) },
        { node: "gain", call: "set", value: 0, time: at(0) },
        { node: "gain", call: "linear", value: 0.3, time: at(0.05) },
        { node: "gain", call: "exponential", value: 0.01, time: at(0.3) },
        { node: "oscillator", call: "start", time: at(0) },
        { node: "oscillator", call: "stop", time: at(0.3) },
      ],
      wave: "sine",
    },
    {
      name: "boing at the display case's volume",
      play: (sounds: ReturnType<typeof createFeedbackSounds>) => sounds.playBoing({ enabled: true, volume: 0.4 }),
      events: [
        { node: "frequency", call: "set", value: 200, time: at(0) },
        { node: "frequency", call: "linear", value: 600, time: at(0.1) },
        { node: "frequency", call: "exponential", value: 200, time: at(0.3) },
        { node: "gain", call: "set", value: 0, time: at(0) },
        { node: "gain", call: "linear", value: 0.4, time: at(0.05) },
        { node: "gain", call: "exponential", value: 0.01, time: at(0.3) },
        { node: "oscillator", call: "start", time: at(0) },
        { node: "oscillator", call: "stop", time: at(0.3) },
      ],
      wave: "sine",
    },
    {
      name: "click at its default volume",
      play: (sounds: ReturnType<typeof createFeedbackSounds>) => sounds.playClick({ enabled: true }),
      events: [
        { node: "frequency", call: "set", value: 600, time: at(0) },
        { node: "gain", call: "set", value: 0.2, time: at(0) },
        { node: "gain", call: "exponential", value: 0.01, time: at(0.05) },
        { node: "oscillator", call: "start", time: at(0) },
        { node: "oscillator", call: "stop", time: at(0.05) },
      ],
      wave: "square",
    },
    {
      name: "click at a given volume",
      play: (sounds: ReturnType<typeof createFeedbackSounds>) => sounds.playClick({ enabled: true, volume: 0.5 }),
      events: [
        { node: "frequency", call: "set", value: 600, time: at(0) },
        { node: "gain", call: "set", value: 0.5, time: at(0) },
        { node: "gain", call: "exponential", value: 0.01, time: at(0.05) },
        { node: "oscillator", call: "start", time: at(0) },
        { node: "oscillator", call: "stop", time: at(0.05) },
      ],
      wave: "square",
    },
  ])("$name: oscillator into gain into the output, scheduled from the context's clock", ({ play, events, wave }) => {
    const recorder = recordingContext();
    play(createFeedbackSounds(() => recorder.context));
    expect(recorder.events.filter((event) => event.call === "connect")).toEqual([
      { node: "oscillator", call: "connect", value: "gain" },
      { node: "gain", call: "connect", value: "destination" },
    ]);
    expect(recorder.events.filter((event) => event.call === "type")).toEqual([
      { node: "oscillator", call: "type", value: wave },
    ]);
    expect(recorder.events.filter((event) => event.call !== "connect" && event.call !== "type")).toEqual(events);
  });

  it("stays silent while sound is off, without making an audio context", () => {
    const createContext = vi.fn(() => recordingContext().context);
    const sounds = createFeedbackSounds(createContext);
    sounds.playBoing({ enabled: false });
    sounds.playClick({ enabled: false, volume: 1 });
    expect(createContext).not.toHaveBeenCalled();
  });

  it("makes one audio context on the first sound and reuses it", () => {
    const recorder = recordingContext();
    const createContext = vi.fn(() => recorder.context);
    const sounds = createFeedbackSounds(createContext);
    sounds.playClick({ enabled: true });
    sounds.playBoing({ enabled: true });
    sounds.playClick({ enabled: true });
    expect(createContext).toHaveBeenCalledTimes(1);
    expect(recorder.events.filter((event) => event.call === "start")).toHaveLength(3);
  });

  it("logs a failure at debug level only and tries again on the next sound", () => {
    const debug = vi.spyOn(logger, "debug");
    const warn = vi.spyOn(console, "warn");
    const error = vi.spyOn(console, "error");
    const recorder = recordingContext();
    const createContext = vi
      .fn<() => SoundContext>()
      .mockImplementationOnce(() => {
        throw new Error("audio unavailable");
      })
      .mockImplementation(() => recorder.context);
    const sounds = createFeedbackSounds(createContext);

    expect(() => sounds.playBoing({ enabled: true })).not.toThrow();
    expect(debug).toHaveBeenCalledTimes(1);
    expect(warn).not.toHaveBeenCalled();
    expect(error).not.toHaveBeenCalled();

    sounds.playBoing({ enabled: true });
    expect(recorder.events.filter((event) => event.call === "start")).toHaveLength(1);
  });
});
