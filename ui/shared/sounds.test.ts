import { afterEach, describe, expect, it, vi } from "vitest";
import { logger } from "./logger";
import { createFeedbackSounds, type SoundContext } from "./sounds";

/** A context that has been running for a while: sounds must be scheduled from its clock, not from 0. */
const NOW = 12.5;
const STEP = 0.001;

type Automation = { kind: "set" | "linear" | "exponential"; value: number; time: number };

/**
 * An audio parameter that evaluates its automation as Web Audio does: a value holds from its
 * setValueAtTime, a ramp runs from the event before it, an exponential ramp from 0 stays at 0 and one
 * to 0 is refused.
 */
function automatedParam(defaultValue: number, scheduledFrom: number) {
  const events: Automation[] = [];
  const add = (kind: Automation["kind"]) => (value: number, time: number) => {
    if (kind === "exponential" && value === 0) throw new RangeError("an exponential ramp cannot reach 0");
    events.push({ kind, value, time });
    events.sort((a, b) => a.time - b.time);
  };
  return {
    setValueAtTime: add("set"),
    linearRampToValueAtTime: add("linear"),
    exponentialRampToValueAtTime: add("exponential"),
    valueAt(t: number): number {
      let [fromTime, fromValue] = [scheduledFrom, defaultValue];
      for (const event of events) {
        if (event.time > t) {
          if (event.kind === "set") return fromValue;
          const share = (t - fromTime) / (event.time - fromTime);
          if (event.kind === "linear") return fromValue + (event.value - fromValue) * share;
          return fromValue <= 0 ? fromValue : fromValue * (event.value / fromValue) ** share;
        }
        [fromTime, fromValue] = [event.time, event.value];
      }
      return fromValue;
    },
  };
}

type AutomatedParam = ReturnType<typeof automatedParam>;

/** What the fake's nodes have in common: where they lead, and how much of their input they pass on at a time. */
interface FakeNode {
  readonly connections: FakeNode[];
  passedAt(t: number): number;
}

interface FakeOscillator extends FakeNode {
  type: OscillatorType;
  readonly frequency: AutomatedParam;
  startedAt?: number;
  stoppedAt?: number;
  connect(target: unknown): void;
  start(when: number): void;
  stop(when: number): void;
}

/** A stand-in audio context whose output can be listened to: how loud each oscillator is heard, when. */
function listeningContext() {
  const destination: FakeNode = { connections: [], passedAt: () => 1 };
  const oscillators: FakeOscillator[] = [];
  const connectable = () => {
    const connections: FakeNode[] = [];
    return { connections, connect: (target: unknown) => void connections.push(target as FakeNode) };
  };
  // How strongly `from` reaches the output at `t`: the product of the gains on its way, 0 with no way.
  const reach = (from: FakeNode, t: number): number =>
    from === destination ? 1 : Math.max(0, ...from.connections.map((next) => next.passedAt(t) * reach(next, t)));

  const context: SoundContext = {
    currentTime: NOW,
    destination,
    createOscillator() {
      const oscillator: FakeOscillator = {
        ...connectable(),
        passedAt: () => 1,
        type: "sine",
        frequency: automatedParam(440, NOW),
        start(when) {
          this.startedAt = when;
        },
        stop(when) {
          this.stoppedAt = when;
        },
      };
      oscillators.push(oscillator);
      return oscillator;
    },
    createGain() {
      const gain = automatedParam(1, NOW);
      return { ...connectable(), gain, passedAt: (t: number) => gain.valueAt(t) };
    },
  };

  return {
    context,
    oscillators,
    /** How loud oscillator `index` is heard at `t`: silent before its start and from its stop on. */
    loudnessAt(index: number, t: number): number {
      const oscillator = oscillators[index];
      if (oscillator?.startedAt === undefined || t < oscillator.startedAt) return 0;
      if (oscillator.stoppedAt !== undefined && t >= oscillator.stoppedAt) return 0;
      return reach(oscillator, t);
    },
  };
}

type Sounds = ReturnType<typeof createFeedbackSounds>;

/** The loudness of oscillator `index` every millisecond from `from` to `to`, with the times. */
function listen(heard: ReturnType<typeof listeningContext>, index: number, from: number, to: number) {
  const samples: { t: number; loudness: number }[] = [];
  for (let t = from; t < to; t += STEP) samples.push({ t, loudness: heard.loudnessAt(index, t) });
  return samples;
}

afterEach(() => {
  vi.restoreAllMocks();
});

describe("feedback sounds", () => {
  it.each([
    { name: "the boing at its default volume", play: (s: Sounds) => s.playBoing({ enabled: true }), volume: 0.3, length: 0.3 },
    { name: "the boing at the display case's volume", play: (s: Sounds) => s.playBoing({ enabled: true, volume: 0.4 }), volume: 0.4, length: 0.3 },
    { name: "the click at its default volume", play: (s: Sounds) => s.playClick({ enabled: true }), volume: 0.2, length: 0.05 },
    { name: "the click at a given volume", play: (s: Sounds) => s.playClick({ enabled: true, volume: 0.5 }), volume: 0.5, length: 0.05 },
  ])("$name is heard at once, peaks at its volume and has faded out when it stops", ({ play, volume, length }) => {
    const heard = listeningContext();
    play(createFeedbackSounds(() => heard.context));

    expect(heard.oscillators).toHaveLength(1);
    expect(heard.oscillators[0]?.startedAt).toBeCloseTo(NOW, 9);
    expect(heard.oscillators[0]?.stoppedAt).toBeCloseTo(NOW + length, 9);
    const samples = listen(heard, 0, NOW, NOW + length);
    const peak = Math.max(...samples.map((sample) => sample.loudness));
    expect(peak).toBeLessThanOrEqual(volume + 1e-9);
    expect(peak).toBeGreaterThan(0.99 * volume);
    // Within a frame of the click the user hears it nearly at full strength.
    const loud = samples.find((sample) => sample.loudness >= 0.9 * volume);
    expect(loud?.t).toBeLessThanOrEqual(NOW + 0.06);
    // Cut off while still loud, a tone ends in a crack of its own.
    expect(samples.at(-1)?.loudness).toBeLessThanOrEqual(0.011);
  });

  it("the boing swells in from silence, the click strikes at once", () => {
    const heard = listeningContext();
    const sounds = createFeedbackSounds(() => heard.context);
    sounds.playBoing({ enabled: true });
    sounds.playClick({ enabled: true });
    expect(heard.loudnessAt(0, NOW)).toBe(0);
    expect(heard.loudnessAt(1, NOW)).toBeCloseTo(0.2, 9);
  });

  it("the boing rises in pitch and comes back down; the click keeps one pitch", () => {
    const heard = listeningContext();
    const sounds = createFeedbackSounds(() => heard.context);
    sounds.playBoing({ enabled: true });
    sounds.playClick({ enabled: true });
    const pitches = (index: number, length: number) =>
      listen(heard, index, NOW, NOW + length).map(({ t }) => heard.oscillators[index]!.frequency.valueAt(t));

    const boing = pitches(0, 0.3);
    const highest = Math.max(...boing);
    expect(highest).toBeGreaterThan(2 * boing[0]!);
    expect(boing.indexOf(highest)).toBeGreaterThan(0);
    expect(boing.at(-1)).toBeLessThan(0.4 * highest);
    expect(new Set(pitches(1, 0.05)).size).toBe(1);
  });

  it("stays silent while sound is off, without making an audio context", () => {
    const createContext = vi.fn(() => listeningContext().context);
    const sounds = createFeedbackSounds(createContext);
    sounds.playBoing({ enabled: false });
    sounds.playClick({ enabled: false, volume: 1 });
    expect(createContext).not.toHaveBeenCalled();
  });

  it("makes one audio context on the first sound, in which sounds played together are each heard", () => {
    const heard = listeningContext();
    const createContext = vi.fn(() => heard.context);
    const sounds = createFeedbackSounds(createContext);
    sounds.playClick({ enabled: true });
    sounds.playBoing({ enabled: true });
    sounds.playClick({ enabled: true });
    expect(createContext).toHaveBeenCalledTimes(1);
    expect([0, 1, 2].map((index) => heard.loudnessAt(index, NOW + 0.01) > 0.05)).toEqual([true, true, true]);
  });

  it("logs a failure at debug level only and tries again on the next sound", () => {
    const debug = vi.spyOn(logger, "debug");
    const warn = vi.spyOn(console, "warn");
    const error = vi.spyOn(console, "error");
    const heard = listeningContext();
    const createContext = vi
      .fn<() => SoundContext>()
      .mockImplementationOnce(() => {
        throw new Error("audio unavailable");
      })
      .mockImplementation(() => heard.context);
    const sounds = createFeedbackSounds(createContext);

    expect(() => sounds.playBoing({ enabled: true })).not.toThrow();
    expect(debug).toHaveBeenCalledTimes(1);
    expect(warn).not.toHaveBeenCalled();
    expect(error).not.toHaveBeenCalled();

    sounds.playBoing({ enabled: true });
    expect(heard.loudnessAt(0, NOW + 0.05)).toBeGreaterThan(0.2);
  });
});
