import { describe, expect, it } from "vitest";
import { hostNameOf, isInstallerAddress } from "./downloadAddress";

const HOST = "assets.lumora3d.example";

describe("isInstallerAddress", () => {
  it.each<{ why: string; address: string; platform: "windows" | "macos" }>([
    { why: "a Windows installer", address: `https://${HOST}/releases/windows/Lumora3D-Setup-0.2.0.exe`, platform: "windows" },
    { why: "the extension in capitals", address: `https://${HOST}/releases/windows/SETUP.EXE`, platform: "windows" },
    { why: "the local host's port in development", address: `https://${HOST}:8443/releases/windows/a.exe`, platform: "windows" },
    { why: "the host name in capitals", address: `https://ASSETS.Lumora3D.example/releases/windows/a.exe`, platform: "windows" },
    { why: "a macOS disk image", address: `https://${HOST}/releases/macos/Lumora3D-0.2.0-universal.dmg`, platform: "macos" },
  ])("accepts $why", ({ address, platform }) => {
    expect(isInstallerAddress(address, platform, HOST)).toBe(true);
  });

  it.each<{ attack: string; address: string; platform: "windows" | "macos" }>([
    { attack: "plain http, readable and changeable on the way", address: `http://${HOST}/releases/windows/a.exe`, platform: "windows" },
    { attack: "another site", address: "https://downloads.example.com/releases/windows/a.exe", platform: "windows" },
    { attack: "a look-alike host ending in the official name", address: `https://evil-${HOST}/releases/windows/a.exe`, platform: "windows" },
    { attack: "the official name as a subdomain of another host", address: `https://${HOST}.evil.example/releases/windows/a.exe`, platform: "windows" },
    { attack: "the official name as user information", address: `https://${HOST}@evil.example/releases/windows/a.exe`, platform: "windows" },
    { attack: "a file outside the releases folder", address: `https://${HOST}/static/a.exe`, platform: "windows" },
    { attack: "leaving the folder with dot segments", address: `https://${HOST}/releases/windows/../../static/a.exe`, platform: "windows" },
    { attack: "leaving the folder with encoded dot segments", address: `https://${HOST}/releases/windows/%2e%2e/%2E%2E/a.exe`, platform: "windows" },
    { attack: "the other platform's folder", address: `https://${HOST}/releases/macos/a.exe`, platform: "windows" },
    { attack: "another kind of file", address: `https://${HOST}/releases/windows/a.exe.zip`, platform: "windows" },
    { attack: "a Windows installer offered to macOS", address: `https://${HOST}/releases/windows/a.exe`, platform: "macos" },
    { attack: "the extension only in the query", address: `https://${HOST}/releases/macos/a?f=.dmg`, platform: "macos" },
    { attack: "a script address", address: "javascript:alert(1)//releases/windows/a.exe", platform: "windows" },
    { attack: "not an address at all", address: "releases/windows/a.exe", platform: "windows" },
  ])("refuses $attack", ({ address, platform }) => {
    expect(isInstallerAddress(address, platform, HOST)).toBe(false);
  });

  it("refuses everything when the official host is unknown", () => {
    expect(isInstallerAddress("https:///releases/windows/a.exe", "windows", "")).toBe(false);
  });
});

describe("hostNameOf", () => {
  it.each([
    { base: "https://assets.lumora3d.example", host: HOST },
    { base: "https://assets.lumora3d.example:8443", host: HOST },
    { base: "", host: "" },
  ])("$base names $host", ({ base, host }) => {
    expect(hostNameOf(base)).toBe(host);
  });
});
