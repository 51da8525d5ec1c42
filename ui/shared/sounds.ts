// Short synthesised feedback sounds: a rising "boing" when a figure in the display case is
// clicked, and a click when the library shows a figure or base. They sound only while the user
// has sound switched on (the settings store's `soundEnabled`, passed in by the caller). Each
// window makes one audio context, on the first sound it plays. A sound that cannot play is not
// worth bothering anyone about, so failures are logged at debug level only.
import { logger } from "./logger";

export interface SoundOptions {
  /** The settings store's `soundEnabled`. */
  enabled: boolean;
  volume?: number;
}

interface ScheduledParam {
  setValueAtTime(value: number, time: number): unknown;
  linearRampToValueAtTime(value: number, time: number): unknown;
  exponentialRampToValueAtTime(value: number, time: number): unknown;
}

interface SoundNode {
  connect(destination: unknown): unknown;
}

interface SoundOscillator extends SoundNode {
  type: OscillatorType;
  readonly frequency: ScheduledParam;
  start(when: number): void;
  stop(when: number): void;
}

interface SoundGain extends SoundNode {
  readonly gain: ScheduledParam;
}

/** The part of a Web Audio context the feedback sounds use. */
export interface SoundContext {
  readonly currentTime: number;
  readonly destination: unknown;
  createOscillator(): SoundOscillator;
  createGain(): SoundGain;
}

/** Where an envelope fades out to; exponential ramps cannot reach 0. */
const FADE_FLOOR = 0.01;

export function createFeedbackSounds(createContext: () => SoundContext) {
  let context: SoundContext | null = null;

  /** Plays one sound; `shape` schedules it from `start` and returns its length in seconds. */
  function play(
    name: string,
    enabled: boolean,
    shape: (oscillator: SoundOscillator, gain: ScheduledParam, start: number) => number,
  ): void {
    if (!enabled) return;
    try {
      context ??= createContext();
      const oscillator = context.createOscillator();
      const gainNode = context.createGain();
      oscillator.connect(gainNode);
      gainNode.connect(context.destination);
      const start = context.currentTime;
      const duration = shape(oscillator, gainNode.gain, start);
      oscillator.start(start);
      oscillator.stop(start + duration);
    } catch (error) {
      logger.debug(`Feedback sound ${name} failed`, error);
    }
  }

  return {
    /** Sine chirp up to 600 Hz and back, swelling in and fading over 0.3 s. */
    playBoing(options: SoundOptions): void {
      const volume = options.volume ?? 0.3;
      play("boing", options.enabled, (oscillator, gain, start) => {
        oscillator.type = "sine";
        oscillator.frequency.setValueAtTime(200, start);
        oscillator.frequency.linearRampToValueAtTime(600, start + 0.1);
        oscillator.frequency.exponentialRampToValueAtTime(200, start + 0.3);
        gain.setValueAtTime(0, start);
        gain.linearRampToValueAtTime(volume, start + 0.05);
        gain.exponentialRampToValueAtTime(FADE_FLOOR, start + 0.3);
        return 0.3;
      });
    },
    /** 600 Hz square tick, fading over 0.05 s. */
    playClick(options: SoundOptions): void {
      const volume = options.volume ?? 0.2;
      play("click", options.enabled, (oscillator, gain, start) => {
        oscillator.type = "square";
        oscillator.frequency.setValueAtTime(600, start);
        gain.setValueAtTime(volume, start);
        gain.exponentialRampToValueAtTime(FADE_FLOOR, start + 0.05);
        return 0.05;
      });
    },
  };
}

const windowSounds = createFeedbackSounds(() => new AudioContext());

export const playBoing = windowSounds.playBoing;
export const playClick = windowSounds.playClick;
