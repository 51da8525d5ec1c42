// Progress channels: the document creates a Channel, passes it inside a command's
// arguments, and the core streams messages back to it. On the wire a channel is only its
// number, {"channelId": N}; numbers are unique within the document so both windows'
// channels can never be confused by a shell that serves several documents.

type Deliver = (message: unknown) => void;

let nextChannelId = 1;
const openChannels = new Map<number, Deliver>();

export interface SerializedChannel {
  channelId: number;
}

export class Channel<T> {
  readonly id: number;
  onmessage: (message: T) => void;

  constructor(onmessage?: (message: T) => void) {
    this.id = nextChannelId++;
    this.onmessage = onmessage ?? (() => {});
    // The core's messages carry no type information; T is the caller's promise about them.
    openChannels.set(this.id, (message) => this.onmessage(message as T));
  }

  /** Stops delivery once the command it was passed to has ended; later messages are dropped. */
  close(): void {
    openChannels.delete(this.id);
  }

  /** Called by JSON.stringify when the channel is part of a command's arguments. */
  toJSON(): SerializedChannel {
    return { channelId: this.id };
  }
}

/** Hands a message from the core to its channel; false when no such channel exists. */
export function deliverChannelMessage(channelId: number, message: unknown): boolean {
  const deliver = openChannels.get(channelId);
  if (deliver === undefined) return false;
  deliver(message);
  return true;
}
