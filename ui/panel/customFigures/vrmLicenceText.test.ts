import { describe, expect, it } from "vitest";
import type { VrmFacts } from "./vrmFacts";
import { avatarSummary } from "./vrmLicenceText";

const vrm1: VrmFacts = {
  version: "1.0",
  name: "Lumi Test Avatar",
  authors: ["Lumora3D Tests", "Second Author"],
  licenseUrl: "https://vrm.dev/licenses/1.0/",
  avatarPermission: "onlyAuthor",
  commercialUsage: "personalNonProfit",
  allowedUserName: null,
  licenseName: null,
};

const vrm0: VrmFacts = {
  ...vrm1,
  version: "0.x",
  authors: ["Lumora3D Tests"],
  licenseUrl: null,
  avatarPermission: null,
  commercialUsage: null,
  allowedUserName: "OnlyAuthor",
  licenseName: "CC_BY",
};

const lines = (facts: VrmFacts, language: "zh" | "en") => avatarSummary(facts, language).lines.map(({ label, value }) => `${label}: ${value}`);

describe("a VRM avatar's facts in plain words", () => {
  it.each([
    [
      "VRM 1.0 in English",
      vrm1,
      "en",
      "VRM 1.0",
      [
        "Avatar: Lumi Test Avatar",
        "Author: Lumora3D Tests, Second Author",
        "Who may use it: Only the author may use it as an avatar",
        "Commercial use: Personal, non-profit use only",
        "Licence: https://vrm.dev/licenses/1.0/",
      ],
    ],
    [
      "VRM 1.0 in Chinese",
      vrm1,
      "zh",
      "VRM 1.0",
      ["形象名称: Lumi Test Avatar", "作者: Lumora3D Tests、Second Author", "谁可以使用: 仅作者本人可以用作形象", "商业用途: 仅限个人非营利使用", "许可协议: https://vrm.dev/licenses/1.0/"],
    ],
    [
      "VRM 0.x in English",
      vrm0,
      "en",
      "VRM 0.x",
      ["Avatar: Lumi Test Avatar", "Author: Lumora3D Tests", "Who may use it: Only the author may use it", "Licence: Creative Commons Attribution (CC BY): credit the author"],
    ],
    [
      "VRM 0.x in Chinese",
      vrm0,
      "zh",
      "VRM 0.x",
      ["形象名称: Lumi Test Avatar", "作者: Lumora3D Tests", "谁可以使用: 仅作者本人可以使用", "许可协议: 知识共享 署名（CC BY）：使用时须署名作者"],
    ],
  ] as const)("states %s", (_case, facts, language, heading, expected) => {
    expect(avatarSummary(facts, language).heading).toBe(heading);
    expect(lines(facts, language)).toEqual(expected);
    expect(avatarSummary(facts, language).noLicence).toBeNull();
  });

  it.each([
    ["a VRM 1.0 permission", { ...vrm1, avatarPermission: "friendsOnly" }, "Who may use it: friendsOnly"],
    ["a VRM 1.0 commercial use", { ...vrm1, commercialUsage: "toString" }, "Commercial use: toString"],
    ["a VRM 0.x user", { ...vrm0, allowedUserName: "Everybody" }, "Who may use it: Everybody"],
    ["a VRM 0.x licence", { ...vrm0, licenseName: "MIT" }, "Licence: MIT"],
  ])("shows %s it does not know as written", (_case, facts, expected) => {
    expect(lines(facts, "en")).toContain(expected);
  });

  it("marks the licence address as one, and the other lines not", () => {
    expect(avatarSummary(vrm1, "en").lines.filter((entry) => entry.isAddress).map((entry) => entry.value)).toEqual(["https://vrm.dev/licenses/1.0/"]);
    expect(avatarSummary(vrm0, "en").lines.some((entry) => entry.isAddress)).toBe(false);
  });

  it("names an unnamed avatar so, leaves out what the file does not state and says when it states no licence", () => {
    const bare: VrmFacts = { ...vrm1, name: null, authors: [], licenseUrl: null, avatarPermission: null, commercialUsage: null };
    expect(lines(bare, "en")).toEqual(["Avatar: Unnamed"]);
    expect(avatarSummary(bare, "zh").noLicence).toBe("文件没有注明使用许可。");
    // A VRM 0.x file's licence is never read from the VRM 1.0 keys.
    expect(avatarSummary({ ...bare, version: "0.x", avatarPermission: "everyone" }, "en").noLicence).toBe("The file states no licence.");
  });
});
