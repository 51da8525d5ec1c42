// Builds the one interface document that both windows load. The native shells serve the
// same index.html at "/main" and "/pet", so asset URLs are absolute ("/assets/...") rather
// than relative to the page: a relative base would resolve differently per path.
import react from "@vitejs/plugin-react";
import type { Plugin } from "vite";
import { defineConfig } from "vitest/config";

// three.js's Draco loader names its default decoder files beside itself, so the build copies them; the
// document gives it the smaller glTF build of the decoder instead (figureScene/dracoDecoder.ts), and
// the default files, about 1 MB that nothing ever fetches, are left out of what the shells carry.
const DEFAULT_DRACO_FILE = /three\/examples\/jsm\/libs\/draco\/draco_[^/]+$/;

function leaveOutDefaultDracoFiles(): Plugin {
  return {
    name: "leave-out-default-draco-files",
    apply: "build",
    generateBundle(_options, bundle) {
      for (const [fileName, output] of Object.entries(bundle)) {
        if (output.type === "asset" && output.originalFileNames.some((name) => DEFAULT_DRACO_FILE.test(name))) delete bundle[fileName];
      }
    },
  };
}

export default defineConfig({
  plugins: [react(), leaveOutDefaultDracoFiles()],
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
