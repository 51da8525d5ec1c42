import { describe, expect, it } from "vitest";
import { platformOf, type UserPlatform } from "./userPlatform";

describe("platformOf", () => {
  it.each<{ device: string; agent: string; platform: UserPlatform }>([
    {
      device: "Windows",
      agent: "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126.0 Safari/537.36 Edg/126.0",
      platform: "windows",
    },
    {
      device: "macOS",
      agent: "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko)",
      platform: "macos",
    },
    {
      device: "Linux (WebKitGTK)",
      agent: "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.0 Safari/605.1.15",
      platform: "other",
    },
    {
      device: "Linux (Chromium)",
      agent: "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126.0.0.0 Safari/537.36",
      platform: "other",
    },
    {
      device: "Android, which also names Linux",
      agent: "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126.0 Mobile Safari/537.36",
      platform: "other",
    },
    {
      device: "iPhone, which also names Mac OS X",
      agent: "Mozilla/5.0 (iPhone; CPU iPhone OS 17_5 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Mobile/15E148",
      platform: "other",
    },
    {
      device: "iPad, which also names Mac OS X",
      agent: "Mozilla/5.0 (iPad; CPU OS 17_5 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Mobile/15E148",
      platform: "other",
    },
    {
      device: "Windows Phone, which names Android too",
      agent: "Mozilla/5.0 (Windows Phone 10.0; Android 6.0.1; Microsoft; Lumia 950) AppleWebKit/537.36 (KHTML, like Gecko)",
      platform: "other",
    },
    { device: "an empty agent", agent: "", platform: "other" },
  ])("$device reads as $platform", ({ agent, platform }) => {
    expect(platformOf(agent)).toBe(platform);
  });
});
