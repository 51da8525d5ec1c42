// The control panel's about page in Debian's Chromium against the browser shell, reading update manifests
// from a private local asset host under the official name: on Windows a newer release is reported with its
// details and its installer's address goes to the shell's opener exactly as the manifest gives it; a
// manifest offering its installer over http ends in the error line; on Linux the check is not offered.
// Usage: LUMORA3D_BROWSER=<path to lumora3d-browser> node --test
import { test } from "node:test";
import assert from "node:assert/strict";
import { startAssetHost } from "./asset_host.mjs";
import { goTo, openPanel } from "./panel.mjs";
import { browserSession } from "./session.mjs";
import { shellControl } from "./shell.mjs";
import { eventually } from "./eventually.mjs";

const session = browserSession("lumora-about-");

const WINDOWS_AGENT =
  "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126.0.0.0 Safari/537.36";
const INSTALLER = "https://assets.lumora3d.example/releases/windows/Lumora3D-Setup-0.2.0.exe";
const MANIFEST = {
  version: "0.2.0",
  releaseDate: "2026-12-10",
  downloadUrl: INSTALLER,
  installerFileName: "Lumora3D-Setup-0.2.0.exe",
  sizeBytes: 101_187_584,
  sha256: "5f2b9c04a7e1d3b6c8a0f4e2d6b8a1c3e5f7092b4d6f8a0c2e4b6d8f0a2c4e6b",
  notes: { zh: ["新增两套底座。", "展柜窗口打开更快。"], en: ["Two new bases.", "The showcase window opens faster."] },
};

// The panel in a page that says it runs on `agent` (the page reads navigator.userAgent), on the about page,
// reached from the settings screen.
// Chromium does not know the private host's certificate authority, so the page is told to accept it.
async function openAbout(t, { agent, host } = {}) {
  const page = { ignoreHTTPSErrors: true, ...(agent ? { userAgent: agent } : {}) };
  const opened = await openPanel(session, t, { env: host?.env ?? {}, page });
  await goTo(opened.main, "设置");
  await opened.main.getByRole("button", { name: "查看关于", exact: true }).click();
  await opened.main.getByTestId("about-page").waitFor();
  return opened;
}

const updateBox = (main) => main.locator(".about-update");
const updateButton = (main) => updateBox(main).getByRole("button");
const statusLine = (main) => updateBox(main).getByRole("status");

// The detail list as "term: value" lines.
const details = (main) => main.getByTestId("release-details").locator("dt").evaluateAll((terms) =>
  terms.map((term) => `${term.textContent}: ${term.nextElementSibling.textContent}`));

// Waits until the shell's opener has been asked for something, and gives every address it was asked for.
const openedUrls = async (shell) => (await eventually(() => shellControl(shell), {
  until: (state) => state.openedUrls.length > 0, what: "the shell's opener to be asked for an address",
})).openedUrls;

test("on Windows 检查更新 reports the newer release with its details, and 下载新版 opens exactly its installer's address", async (t) => {
  const host = await startAssetHost(t);
  host.write("releases/latest.json", JSON.stringify(MANIFEST));
  const { shell, main } = await openAbout(t, { agent: WINDOWS_AGENT, host });
  await main.getByTestId("about-version").filter({ hasText: /^版本 0\.1\.5$/ }).waitFor();
  assert.equal(await statusLine(main).innerText(), "点击检查是否有新版本");

  await updateButton(main).click();
  await main.getByRole("status").filter({ hasText: "发现新版本 v0.2.0" }).waitFor();
  assert.deepEqual(await details(main), [
    "当前版本: v0.1.5",
    "最新版本: v0.2.0",
    "发布日期: 2026-12-10",
    "安装包大小: 97 MB",
    "SHA256: 5f2b9c04a7e1d3b6",
  ]);
  assert.deepEqual(await main.locator(".release-details__note").allInnerTexts(), ["- 新增两套底座。", "- 展柜窗口打开更快。"]);
  assert.equal(await updateButton(main).innerText(), "下载新版");
  assert.deepEqual((await shellControl(shell)).openedUrls, []);

  await updateButton(main).click();
  assert.deepEqual(await openedUrls(shell), [INSTALLER]);
  await main.getByRole("button", { name: "下载新版", exact: true }).waitFor();
  assert.equal(await main.getByRole("alert").count(), 0);
});

test("on Windows a manifest offering its installer over http ends in the error line without details", async (t) => {
  const host = await startAssetHost(t);
  host.write("releases/latest.json", JSON.stringify({ ...MANIFEST, downloadUrl: INSTALLER.replace("https:", "http:") }));
  const { shell, main } = await openAbout(t, { agent: WINDOWS_AGENT, host });
  const warnings = [];
  main.on("console", (message) => message.type() === "warning" && warnings.push(message.text()));

  await updateButton(main).click();
  await main.getByRole("status").filter({ hasText: "暂时无法检查更新，请稍后再试" }).waitFor();
  assert.ok(warnings.some((text) => text.includes("Update manifest is missing required fields")), warnings.join("\n"));
  assert.equal(await main.getByTestId("release-details").count(), 0);
  assert.equal(await updateButton(main).innerText(), "检查更新");
  assert.deepEqual((await shellControl(shell)).openedUrls, []);
});

test("on Linux the page names Linux and the update button is disabled with 当前平台暂不支持", async (t) => {
  const { main } = await openAbout(t);
  assert.equal(await updateButton(main).innerText(), "当前平台暂不支持");
  assert.equal(await updateButton(main).isDisabled(), true);
  assert.equal(await statusLine(main).innerText(), "当前平台暂未接入应用更新。");
  // The desktop named is this one, not Windows.
  assert.equal(await main.getByText("把 3D 电子手办摆进 Linux 桌面。本体免费，内置手办可离线陈列。", { exact: true }).count(), 1);
  assert.equal(await main.locator(".about-hero__badges .badge").first().innerText(), "Linux");
});
