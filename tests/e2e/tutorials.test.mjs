// The tutorials section in Debian's Chromium against the browser shell: the first visit opens and
// remembers the first guide, a completed guide carries ✓, the section reopens the guide read last, it is
// reached from the custom figures screen too, and every illustration loads in both languages.
// Usage: LUMORA3D_BROWSER=<path to lumora3d-browser> node --test
import { test } from "node:test";
import assert from "node:assert/strict";
import { goTo, openPanel } from "./panel.mjs";
import { browserSession } from "./session.mjs";
import { pageCondition } from "./shell.mjs";

const session = browserSession("lumora-tutorials-");
const PROGRESS_KEY = "lumora3d_tutorial_progress_v1";

const storedProgress = (main) => main.evaluate((key) => JSON.parse(localStorage.getItem(key)), PROGRESS_KEY);
// Through the drop-down under the custom figures button, which opens on hover.
async function openTutorials(main) {
  await main.locator(".section-nav__dropdown").hover();
  await main.locator(".section-nav__menu-item").click();
}
const card = (main, id) => main.locator(`.tutorial-card[data-tutorial-id="${id}"]`);

test("the first visit opens the first guide and remembers it; a completed guide carries ✓; leaving and returning reopens the last", async (t) => {
  const { main } = await openPanel(session, t);
  await goTo(main, "自定义手办");
  await main.getByRole("button", { name: "查看制作教程" }).click();
  await main.getByRole("heading", { name: "做一张适合转 3D 的手办参考图", level: 2 }).waitFor();
  assert.deepEqual(await storedProgress(main), { completed: [], lastOpened: "reference-image" });

  await card(main, "troubleshooting").click();
  await main.getByRole("heading", { name: "排查 GLB 与显示问题", level: 2 }).waitFor();
  // The article takes the keyboard focus, so reading goes on from there.
  await pageCondition(main, () => document.activeElement?.id === "tutorial-article");
  await main.getByRole("button", { name: "标记为已完成" }).click();
  await main.getByRole("button", { name: "已完成" }).waitFor();
  assert.equal((await card(main, "troubleshooting").locator(".tutorial-card__done").textContent()).trim(), "✓");
  assert.equal(await card(main, "reference-image").locator(".tutorial-card__done").count(), 0);
  assert.deepEqual(await storedProgress(main), { completed: ["troubleshooting"], lastOpened: "troubleshooting" });

  await goTo(main, "手办库");
  await openTutorials(main);
  await main.getByRole("heading", { name: "排查 GLB 与显示问题", level: 2 }).waitFor();
  assert.equal(await card(main, "troubleshooting").getAttribute("aria-current"), "true");
});

test("every illustration loads, in both languages, with its text alternative", async (t) => {
  const { main } = await openPanel(session, t);
  for (const language of ["中文", "EN"]) {
    await main.locator(".language-switch__option", { hasText: language }).click();
    await openTutorials(main);
    for (const id of ["reference-image", "external-glb", "import-and-tune", "troubleshooting"]) {
      await card(main, id).click();
      const images = main.locator(".tutorial-step__image");
      await images.first().waitFor();
      await pageCondition(main, () => [...document.querySelectorAll(".tutorial-step__image")].every((image) => image.complete));
      const loaded = await images.evaluateAll((all) => all.map((image) => ({ width: image.naturalWidth, alt: image.alt })));
      assert.equal(loaded.length, 2);
      for (const image of loaded) {
        assert.ok(image.width > 0, `${id}: an illustration did not load`);
        assert.ok(image.alt.length > 0, `${id}: an illustration has no text alternative`);
      }
    }
  }
});
