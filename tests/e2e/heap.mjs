// A page's JavaScript heap, read through the Chrome DevTools Protocol.

// The bytes the page's JavaScript heap holds after a full collection: what it keeps, not what it has
// yet to collect.
export async function heapAfterCollection(page) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("HeapProfiler.collectGarbage");
  const { usedSize } = await cdp.send("Runtime.getHeapUsage");
  await cdp.detach();
  return usedSize;
}
