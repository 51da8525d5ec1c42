// Fan-out of core events to the document's listeners. Each adapter owns one hub and feeds
// it from its own transport (server-sent events or the desktop shell's global callback).

import type { EventHandler, UnlistenFn } from "./types";

export class EventHub {
  private readonly handlers = new Map<string, Set<EventHandler<unknown>>>();

  add(event: string, handler: EventHandler<unknown>): UnlistenFn {
    let set = this.handlers.get(event);
    if (set === undefined) {
      set = new Set();
      this.handlers.set(event, set);
    }
    // Wrap so that registering the same function twice gives two independent listeners.
    const entry: EventHandler<unknown> = (e) => handler(e);
    set.add(entry);
    return () => {
      set.delete(entry);
    };
  }

  emit(event: string, payload: unknown): void {
    const set = this.handlers.get(event);
    if (set === undefined) return;
    for (const handler of [...set]) handler({ event, payload });
  }
}
