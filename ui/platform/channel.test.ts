import { describe, expect, it } from "vitest";
import { Channel, deliverChannelMessage } from "./channel";

describe("Channel", () => {
  it("gives every channel of the document its own id", () => {
    const ids = Array.from({ length: 50 }, () => new Channel<unknown>().id);
    expect(new Set(ids).size).toBe(ids.length);
  });

  it("serialises as {channelId} wherever it sits in the arguments", () => {
    const channel = new Channel<number>();
    channel.onmessage = () => {};
    expect(JSON.stringify({ onProgress: channel, list: [channel] })).toBe(
      `{"onProgress":{"channelId":${channel.id}},"list":[{"channelId":${channel.id}}]}`,
    );
  });

  it("delivers to the handler set after construction and reports unknown ids", () => {
    const channel = new Channel<string>();
    const got: string[] = [];
    channel.onmessage = (m) => got.push(m);
    expect(deliverChannelMessage(channel.id, "50%")).toBe(true);
    expect(deliverChannelMessage(channel.id + 10_000, "lost")).toBe(false);
    expect(got).toEqual(["50%"]);
  });

  it("drops messages that arrive after it was closed", () => {
    const got: string[] = [];
    const channel = new Channel<string>((m) => got.push(m));
    channel.close();
    expect(deliverChannelMessage(channel.id, "late")).toBe(false);
    expect(got).toEqual([]);
  });
});
