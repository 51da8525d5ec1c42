// Builds the one interface document that both windows load. The native shells serve the
// same index.html at "/main" and "/pet", so asset URLs are absolute ("/assets/...") rather
// than relative to the page: a relative base would resolve differently per path.
import react from "@vitejs/plugin-react";
import { defineConfig } from "vitest/config";

export default defineConfig({
  plugins: [react()],
  base: "/",
  // The catalogue, thumbnails, accessory images, theme-pack manifest and tutorial illustrations are
  // served at the document's root ("/models/manifest.json", "/tutorials/..."), as they are in assets/.
  publicDir: "../assets",
  build: {
    outDir: "dist",
    assetsDir: "assets",
    emptyOutDir: true,
  },
  test: {
    include: ["**/*.test.{ts,tsx}"],
    exclude: ["node_modules/**", "dist/**"],
    environment: "node",
  },
});
