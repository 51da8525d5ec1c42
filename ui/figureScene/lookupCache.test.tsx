// @vitest-environment jsdom
import { act, cleanup, render, screen } from "@testing-library/react";
import { StrictMode, Suspense, use, type JSX } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { createLookupCache, type LookupCache } from "./lookupCache";

afterEach(cleanup);

/** Shows the answer for `lookupKey` as a component of the scene does. */
function Shows({ cache, lookupKey, start }: { cache: LookupCache<string>; lookupKey: string; start: (key: string) => Promise<string> }) {
  const answer = use(cache.lookup(lookupKey, () => start(lookupKey)));
  cache.useHeld(lookupKey);
  return <p>{answer}</p>;
}

function scene(cache: LookupCache<string>, keys: string[], start: (key: string) => Promise<string>) {
  return (
    <StrictMode>
      <Suspense fallback={<p>looking</p>}>
        {keys.map((key, i) => (
          <Shows key={i} cache={cache} lookupKey={key} start={start} />
        ))}
      </Suspense>
    </StrictMode>
  );
}

/** Renders (or renders again) and lets suspended lookups finish and let-go keys be forgotten. */
async function show(view: ReturnType<typeof render> | null, element: JSX.Element) {
  let shown = view;
  await act(async () => {
    if (shown === null) shown = render(element);
    else shown.rerender(element);
  });
  await act(() => new Promise((resolve) => setTimeout(resolve, 1)));
  return shown!;
}

describe("createLookupCache", () => {
  it("asks once per key while it is shown, however often the scene renders", async () => {
    const cache = createLookupCache<string>();
    const start = vi.fn((key: string) => Promise.resolve(`answer ${key}`));
    const view = await show(null, scene(cache, ["a", "a"], start));
    expect(screen.getAllByText("answer a")).toHaveLength(2);
    await show(view, scene(cache, ["a", "a"], start));
    await show(view, scene(cache, ["a"], start));
    expect(screen.getByText("answer a")).toBeTruthy();
    expect(start).toHaveBeenCalledTimes(1);
  });

  it("asks again once the key has left the scene, so a base downloaded meanwhile appears", async () => {
    const cache = createLookupCache<string>();
    let onDisk = false;
    const start = vi.fn(() => Promise.resolve(onDisk ? "asset://base.glb" : "absent"));
    const view = await show(null, scene(cache, ["base"], start));
    expect(screen.getByText("absent")).toBeTruthy();
    onDisk = true;
    await show(view, scene(cache, ["base"], start));
    expect(screen.getByText("absent")).toBeTruthy();
    await show(view, scene(cache, [], start));
    await show(view, scene(cache, ["base"], start));
    expect(screen.getByText("asset://base.glb")).toBeTruthy();
    expect(start).toHaveBeenCalledTimes(2);
  });

  it("drops the oldest lookups nobody shows beyond 64 and keeps the shown ones", async () => {
    const cache = createLookupCache<string>();
    const start = vi.fn((key: string) => Promise.resolve(key));
    const view = await show(null, scene(cache, ["shown"], start));
    const first = cache.lookup("unshown-0", () => start("unshown-0"));
    const second = cache.lookup("unshown-1", () => start("unshown-1"));
    for (let i = 2; i <= 64; i += 1) cache.lookup(`unshown-${i}`, () => start(`unshown-${i}`));
    expect(cache.lookup("unshown-1", () => Promise.resolve("again"))).toBe(second);
    expect(cache.lookup("unshown-0", () => Promise.resolve("again"))).not.toBe(first);
    await show(view, scene(cache, ["shown"], start));
    expect(start.mock.calls.filter(([key]) => key === "shown")).toHaveLength(1);
  });
});
