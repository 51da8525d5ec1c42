import { describe, expect, it } from "vitest";
import { downloadUrlFor } from "./downloadUrl";

describe("downloadUrlFor", () => {
  it.each([
    { path: "https://cdn.example/x.glb", base: "", url: "https://cdn.example/x.glb" },
    { path: "HTTP://cdn.example/x.glb", base: "https://a.example", url: "HTTP://cdn.example/x.glb" },
    { path: "HttpS://cdn.example/x.glb", base: "https://a.example", url: "HttpS://cdn.example/x.glb" },
    { path: "/static/pets/a/model.glb", base: "https://a.example", url: "https://a.example/static/pets/a/model.glb" },
    { path: "static/pets/a/model.glb", base: "https://a.example/", url: "https://a.example/static/pets/a/model.glb" },
    { path: "//static/a.glb", base: "https://a.example:8443///", url: "https://a.example:8443/static/a.glb" },
    // Only a scheme with its two slashes makes an address; anything else is a path on the host.
    { path: "https:/odd.glb", base: "https://a.example", url: "https://a.example/https:/odd.glb" },
  ])("$path on $base", ({ path, base, url }) => {
    expect(downloadUrlFor(path, base)).toEqual({ ok: true, url });
  });

  it.each(["", "/", "///"])("refuses to join a path to the empty base %j", (base) => {
    expect(downloadUrlFor("/static/pets/a/model.glb", base)).toEqual({ ok: false });
  });
});
